#pragma once

#include <string>
#include <string_view>

namespace qvx {

inline constexpr char16_t replacementCharacter = u'\uFFFD';

/// Decodes the JVM's modified UTF-8 and standard UTF-8 alike, in any mixture: the host gives the first, JSON escapes
/// and other tools give the second. What is neither becomes U+FFFD. A lone surrogate stays, as it does in Java.
std::u16string toUtf16(std::string_view text);

/// The same into `units`, which has room for `text.size()` of them: no character has more units than bytes. Answers
/// how many it wrote.
size_t toUtf16(std::string_view text, char16_t* units);

/// Writes U+0000 as the JVM does. A JSON escape gives a NUL byte, at which a stored text would end when it is read.
std::string withModifiedNul(std::string_view text);

/// Replaces what no file name can hold, U+0000 and lone surrogates, with U+FFFD.
std::u16string withoutNulAndLoneSurrogates(std::u16string text);

}  // namespace qvx
