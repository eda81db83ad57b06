#include "common/base64.h"

#include <algorithm>
#include <array>

#include "common/failure.h"

namespace qvx {
namespace {

constexpr std::string_view standardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view urlSafeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// The position of a character in the standard alphabet, or -1.
int standardValue(char c) {
  static constexpr auto values = [] {
    std::array<int, 256> table{};
    table.fill(-1);
    int value = 0;
    for (const char letter : standardAlphabet) table[static_cast<uint8_t>(letter)] = value++;
    return table;
  }();
  return values[static_cast<uint8_t>(c)];
}

char characterAt(std::string_view text, size_t position) {
  return position < text.size() ? text[position] : '\0';
}

}  // namespace

std::string base64Encode(const uint8_t* bytes, size_t count, bool urlSafe) {
  const std::string_view alphabet = urlSafe ? urlSafeAlphabet : standardAlphabet;
  std::string text;
  text.reserve((count + 2) / 3 * 4);
  for (size_t start = 0; start < count; start += 3) {
    const size_t present = std::min<size_t>(count - start, 3);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = (group << 8) | (i < present ? bytes[start + i] : 0U);
    for (size_t i = 0; i < 4; ++i) text += i <= present ? alphabet[(group >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}

std::string base64UrlEncode(std::string_view text) {
  return base64Encode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), /*urlSafe=*/true);
}

int base64CharValue(char c) {
  if (c == '-') return 62;
  if (c == '_') return 63;
  const int value = standardValue(c);
  if (value < 0) throw Failure("Input is not valid base64-encoded data.");
  return value;
}

std::string base64Decode(std::string_view text, bool removeLinebreaks) {
  if (!removeLinebreaks) return base64DecodeString(text);
  std::string oneLine(text);
  std::erase(oneLine, '\n');
  return base64DecodeString(oneLine);
}

std::string base64DecodeString(std::string_view text) {
  const auto isPadding = [&](size_t at) { return at >= text.size() || text[at] == '=' || text[at] == '.'; };
  std::string bytes;
  for (size_t at = 0; at < text.size(); at += 4) {
    const int a = base64CharValue(text[at]);
    const int b = base64CharValue(characterAt(text, at + 1));
    bytes += static_cast<char>((a << 2) | (b >> 4));
    if (isPadding(at + 2)) continue;
    const int c = base64CharValue(text[at + 2]);
    bytes += static_cast<char>((b << 4) | (c >> 2));
    if (isPadding(at + 3)) continue;
    bytes += static_cast<char>((c << 6) | base64CharValue(text[at + 3]));
  }
  return bytes;
}

std::vector<uint8_t> base64DecodeToBytes(std::string_view text) {
  const auto isEnd = [&](size_t at) { return at >= text.size() || text[at] == '='; };
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3 + 2);
  for (size_t at = 0; at < text.size(); at += 4) {
    const int a = standardValue(text[at]);
    const int b = standardValue(characterAt(text, at + 1));
    bytes.push_back(static_cast<uint8_t>((a * 4) | ((b >> 4) & 3)));
    if (isEnd(at + 2)) break;
    const int c = standardValue(text[at + 2]);
    bytes.push_back(static_cast<uint8_t>((b * 16) | ((c >> 2) & 15)));
    if (isEnd(at + 3)) break;
    bytes.push_back(static_cast<uint8_t>((c * 64) | standardValue(text[at + 3])));
  }
  return bytes;
}

}  // namespace qvx
