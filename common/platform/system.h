#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>

/// What the standard library leaves to the operating system. All of it is safe on any thread.
namespace qvx::platform {

/// As fopen, for a path with any characters.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

/// A hint that lets the disk work while more is being written, so that `flushToDisk` has less to wait for.
void startFlushToDisk(std::FILE* file);

/// Returns once all that was written to the file is on the disk.
bool flushToDisk(std::FILE* file);

/// The same for a folder's entries, as far as the file system offers it.
void flushDirectoryToDisk(const std::filesystem::path& path);

/// Of the seconds since 1970-01-01 UTC. Nothing for an instant that the system's calendar does not reach.
std::optional<std::tm> localTime(int64_t seconds);

}  // namespace qvx::platform
