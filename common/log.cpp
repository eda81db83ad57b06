#include "common/log.h"

#include <mutex>

#include "common/clock.h"

namespace qvx {
namespace {

/// Appending is not atomic: the C library cuts a long text in pieces, and on Windows it seeks first and writes later.
std::mutex& appending = *new std::mutex;  // never freed, for the reason that ProcessText gives

void append(std::FILE* file, std::string_view lines) {
  static_cast<void>(std::fwrite(lines.data(), 1, lines.size(), file));
  static_cast<void>(std::fflush(file));
}

}  // namespace

Log::Log(OpenFile file) : pending_(new Pending{std::move(file), {}}) {}

void Log::write(fmt::string_view message, fmt::format_args args) const noexcept {
  try {
    const std::string line = formatTimestamp(nowMillis()) + ' ' + fmt::vformat(message, args) + '\n';
    if (pending_) {
      pending_->lines += line;
    } else {
      append(stdout, line);
    }
  } catch (const std::exception&) {
    // Out of memory. What the call has done stands, with or without its line.
  }
}

void Log::Writer::operator()(Pending* pending) const {
  if (!pending->lines.empty()) {
    const std::lock_guard lock(appending);
    append(pending->file.get(), pending->lines);
  }
  delete pending;
}

}  // namespace qvx
