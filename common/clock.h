#pragma once

#include <cstdint>
#include <string>

/// Times are milliseconds since 1970-01-01 UTC.
namespace qvx {

int64_t nowMillis();

/// Local time in a format of strftime. Empty for an instant that the system's calendar does not reach.
std::string formatLocalTime(int64_t millis, const char* format);

/// Local time as "%Y/%m/%d %H:%M:%S": the form of the log and of every time that the host gets as text.
std::string formatTimestamp(int64_t millis);

}  // namespace qvx
