#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/text.h"

namespace qvx {
namespace {

/// Reads the number at the front of `text` and removes it from there. A negative one comes in two's complement.
/// `highest` and `lowest` are the greatest magnitudes that are in range without and with a minus sign.
std::errc takeNumber(std::string_view& text, uint64_t highest, uint64_t lowest, uint64_t& value) {
  text.remove_prefix(std::min(text.find_first_not_of(whitespace), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc()) return error;
  if (magnitude > (negative ? lowest : highest)) return std::errc::result_out_of_range;

  text.remove_prefix(static_cast<size_t>(end - text.data()));
  value = negative ? 0 - magnitude : magnitude;
  return {};
}

/// Leaves `value` at 0 when it fails.
std::errc takeInt32(std::string_view& text, int32_t& value) {
  constexpr uint64_t highest = std::numeric_limits<int32_t>::max();
  uint64_t bits = 0;
  const std::errc error = takeNumber(text, highest, highest + 1, bits);
  value = static_cast<int32_t>(bits);
  return error;
}

}  // namespace

int32_t parseInt32(std::string_view text) {
  int32_t value = 0;
  const std::errc error = takeInt32(text, value);
  if (error == std::errc::invalid_argument) throw Failure("invalid stoi argument");
  if (error == std::errc::result_out_of_range) throw Failure("stoi argument out of range");
  return value;
}

uint64_t parseUint64(std::string_view text) {
  constexpr uint64_t highest = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  const std::errc error = takeNumber(text, highest, highest, value);
  if (error == std::errc::invalid_argument) throw Failure("invalid stoull argument");
  if (error == std::errc::result_out_of_range) throw Failure("stoull argument out of range");
  return value;
}

Version parseVersion(std::string_view text) {
  Version version{};
  for (int32_t& component : version) {
    if (takeInt32(text, component) != std::errc() || text.empty()) break;
    text.remove_prefix(1);
  }
  return version;
}

bool versionLess(std::string_view a, std::string_view b) {
  return parseVersion(a) < parseVersion(b);
}

}  // namespace qvx
