#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/files.h"

namespace qvx {

/// Where the lines of one call go. A line that cannot be written is dropped.
class Log {
 public:
  /// Standard output, line by line. This kind may be shared between threads.
  Log() = default;

  /// A file that is open for appending. It gets all the lines at once when the log is destroyed, and gets them whole,
  /// whatever other calls append to it meanwhile.
  explicit Log(OpenFile file);

  /// The local time, a space, the message as it stands and a line feed.
  void write(fmt::string_view message, fmt::format_args args) const noexcept;

 private:
  struct Pending {
    OpenFile file;
    std::string lines;
  };
  struct Writer {
    void operator()(Pending* pending) const;
  };

  std::unique_ptr<Pending, Writer> pending_;
};

inline const Log standardOutput;

template <typename... Args>
void writeLog(const Log& log, fmt::format_string<const Args&...> message, const Args&... args) noexcept {
  log.write(message, fmt::make_format_args(args...));
}

inline void writeError(const Log& log, std::string_view message) noexcept {
  writeLog(log, "Error: {}", message);
}

}  // namespace qvx
