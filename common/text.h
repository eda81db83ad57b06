#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts are byte strings. Nothing here depends on the locale, which belongs to the host's process.
namespace qvx {

inline constexpr std::string_view whitespace = " \t\n\v\f\r";

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <typename... Texts>
bool anyEmpty(const Texts&... texts) {
  return (texts.empty() || ...);
}

/// Whether every byte is an ASCII letter, a digit or one of `others`.
bool isAlphanumericOr(std::string_view text, std::string_view others);

std::string toLowerAscii(std::string text);

/// Cuts at every delimiter. Empty pieces are kept, except the one after a final delimiter; an empty text has no piece.
std::vector<std::string> splitString(std::string_view text, char delimiter);

void trimInPlace(std::string& text);

/// At least eight bytes, among them a digit and an ASCII letter.
bool isPasswordAcceptable(std::string_view text);

}  // namespace qvx
