#include "common/log.h"

#include "common/clock.h"

namespace qvx {

void writeLogLine(const Log& log, fmt::string_view message, fmt::format_args args) noexcept {
  try {
    const std::string line = formatTimestamp(nowMillis()) + ' ' + fmt::vformat(message, args) + '\n';
    static_cast<void>(std::fwrite(line.data(), 1, line.size(), log.file ? log.file.get() : stdout));
    // Nobody closes standard output at the end of a call, and the JVM writes past the C library's buffer.
    if (!log.file) static_cast<void>(std::fflush(stdout));
  } catch (const std::exception&) {
    // Out of memory. What the call has done stands, with or without its line.
  }
}

}  // namespace qvx
