#include "common/clock.h"

#include <array>
#include <chrono>
#include <ctime>

#include "common/platform/system.h"

namespace qvx {

int64_t nowMillis() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::string formatLocalTime(int64_t millis, const char* format) {
  const std::optional<std::tm> time = platform::localTime(millis / 1000);
  if (!time) return {};
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &*time)};
}

std::string formatTimestamp(int64_t millis) {
  return formatLocalTime(millis, "%Y/%m/%d %H:%M:%S");
}

}  // namespace qvx
