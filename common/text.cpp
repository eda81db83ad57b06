#include "common/text.h"

#include <algorithm>

namespace qvx {

bool isAlphanumericOr(std::string_view text, std::string_view others) {
  return std::ranges::all_of(
      text, [&](char c) { return isLetter(c) || isDigit(c) || others.find(c) != std::string_view::npos; });
}

std::string toLowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::vector<std::string> splitString(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(delimiter, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

void trimInPlace(std::string& text) {
  text.erase(0, text.find_first_not_of(whitespace));
  text.erase(text.find_last_not_of(whitespace) + 1);
}

bool isPasswordAcceptable(std::string_view text) {
  constexpr size_t minimumLength = 8;
  return text.size() >= minimumLength && std::ranges::any_of(text, isDigit) && std::ranges::any_of(text, isLetter);
}

}  // namespace qvx
