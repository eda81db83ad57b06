#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

/// Paths are texts as the host gives them, in modified UTF-8. They become the system's own form here and nowhere else.
namespace qvx {

struct FileCloser {
  void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::filesystem::path toNativePath(std::string_view path);

/// Takes a mode of fopen. Answers null and sets `error` when it fails.
OpenFile openFile(std::string_view path, const char* mode, std::error_code& error);

bool pathExists(std::string_view path);
bool isDirectory(std::string_view path);

/// False for a symbolic link, whatever it points to.
bool isRegularFile(std::string_view path);

/// One level only. A folder that is there already is no failure.
std::error_code createDirectory(std::string_view path);

/// Removes an empty folder, and nothing else that may have its name.
bool removeDirectory(std::string_view path);

bool removeFile(std::string_view path);

/// A missing or unreadable file reads as empty.
std::string readTextFile(std::string_view path);

/// Rewrites the file in place.
std::error_code writeTextFile(std::string_view path, std::string_view text);

/// Copies in constant memory. True only when every byte has reached the disk; a failure may leave part of the copy.
bool copyFileToDisk(std::string_view from, std::string_view to);

/// Asks that the folder's entries reach the disk, so that a file made in it is still found after a power cut.
void flushDirectoryToDisk(std::string_view path);

}  // namespace qvx
