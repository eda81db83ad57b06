#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/failure.h"

/// Decimal numbers are read as the C library reads them: white space, an optional sign, digits, and the rest ignored.
namespace qvx {

/// Raises "invalid stoi argument" for a text without digits and "stoi argument out of range" beyond 32 bits.
int32_t parseInt32(std::string_view text);

/// A minus sign negates modulo 2^64. Raises "invalid stoull argument" or "stoull argument out of range".
uint64_t parseUint64(std::string_view text);

/// A message that is filled with the text that could not be read, and then with the parser's reason.
using ParseMessage = fmt::format_string<std::string_view&, const char*>;

/// Answers `parse(text)`, or raises `message` with that code.
template <typename Parser>
auto parseOrFail(const Parser& parse, std::string_view text, Code code, ParseMessage message) {
  try {
    return parse(text);
  } catch (const Failure& reason) {
    throw Failure(code, message, text, reason.what());
  }
}

/// The same for a text that is part of a request.
template <typename Parser>
auto parseOrRefuse(const Parser& parse, std::string_view text, ParseMessage message) {
  return parseOrFail(parse, text, Code::InvalidRequest, message);
}

using Version = std::array<int32_t, 8>;

/// Numbers with any one character between them. From the first that cannot be read, all are 0.
Version parseVersion(std::string_view text);

bool versionLess(std::string_view a, std::string_view b);

}  // namespace qvx
