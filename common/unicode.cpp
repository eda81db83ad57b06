#include "common/unicode.h"

#include <cstdint>

namespace qvx {
namespace {

/// What a lead byte promises. The range of the second byte rules out overlong forms and values beyond U+10FFFF.
struct Sequence {
  int continuations = 0;
  uint8_t lowest = 0x80;
  uint8_t highest = 0xBF;
};

Sequence sequenceOf(uint8_t lead) {
  if (lead == 0xC0) return {1, 0x80, 0x80};  // modified UTF-8 for U+0000
  if (lead >= 0xC2 && lead <= 0xDF) return {1};
  if (lead == 0xE0) return {2, 0xA0};
  if (lead >= 0xE1 && lead <= 0xEF) return {2};  // surrogates too: modified UTF-8 encodes them one by one
  if (lead == 0xF0) return {3, 0x90};
  if (lead >= 0xF1 && lead <= 0xF3) return {3};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {};
}

/// Removes one character from the front of a text that is not empty, or else the part of one that is there.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  auto [continuations, lowest, highest] = sequenceOf(lead);
  if (continuations == 0) return replacementCharacter;

  char32_t character = lead & (0x3FU >> continuations);
  for (; continuations > 0; --continuations) {
    const auto next = static_cast<uint8_t>(text.empty() ? 0 : text.front());
    if (next < lowest || next > highest) return replacementCharacter;
    text.remove_prefix(1);
    character = (character << 6) | (next & 0x3FU);
    lowest = 0x80;
    highest = 0xBF;
  }
  return character;
}

bool isHighSurrogate(char16_t unit) {
  return (unit & 0xFC00) == 0xD800;
}

bool isLowSurrogate(char16_t unit) {
  return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
  std::u16string units(text.size(), u'\0');
  units.resize(toUtf16(text, units.data()));
  return units;
}

size_t toUtf16(std::string_view text, char16_t* units) {
  size_t length = 0;
  while (!text.empty()) {
    const char32_t character = takeCharacter(text);
    if (character < 0x10000) {
      units[length++] = static_cast<char16_t>(character);
    } else {
      units[length++] = static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units[length++] = static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return length;
}

std::string withModifiedNul(std::string_view text) {
  std::string modified;
  for (const char byte : text) {
    if (byte == '\0') {
      modified += "\xC0\x80";
    } else {
      modified += byte;
    }
  }
  return modified;
}

std::u16string withoutNulAndLoneSurrogates(std::u16string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (isHighSurrogate(text[i]) && isLowSurrogate(text[i + 1])) {
      ++i;
    } else if (text[i] == u'\0' || isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
      text[i] = replacementCharacter;
    }
  }
  return text;
}

}  // namespace qvx
