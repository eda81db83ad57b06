#pragma once

#include <fmt/format.h>

#include <string_view>

#include "common/files.h"

namespace qvx {

/// Where the lines of one call go: a file of its own, written out when the log is destroyed, or else standard output.
struct Log {
  OpenFile file;
};

inline const Log standardOutput{};

/// Writes the local time, a space, the message as it stands and a line feed. A line that cannot be written is dropped.
void writeLogLine(const Log& log, fmt::string_view message, fmt::format_args args) noexcept;

template <typename... Args>
void writeLog(const Log& log, fmt::format_string<const Args&...> message, const Args&... args) noexcept {
  writeLogLine(log, message, fmt::make_format_args(args...));
}

inline void writeError(const Log& log, std::string_view message) noexcept {
  writeLog(log, "Error: {}", message);
}

}  // namespace qvx
