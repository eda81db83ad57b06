#include "common/text.h"

#include <set>

#include "common/numbers.h"
#include "common/unicode.h"
#include "tests/support/unit_support.h"

namespace qvx {
namespace {

using namespace std::literals;
using Pieces = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesButNotAFinalOne) {
  EXPECT_EQ(splitString("a,b,,c,", ','), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(splitString(",a", ','), (Pieces{"", "a"}));
  EXPECT_EQ(splitString(",", ','), Pieces{""});
  EXPECT_EQ(splitString("", ','), Pieces{});
}

TEST(Text, TrimLeavesInnerSpaces) {
  for (auto [text, trimmed] : {std::pair(" \t\n\v\f\ra b\r\n"s, "a b"), {"   ", ""}, {"", ""}, {"\xA0x", "\xA0x"}}) {
    trimInPlace(text);
    EXPECT_EQ(text, trimmed);
  }
}

TEST(Text, PasswordNeedsEightBytesWithADigitAndAnAsciiLetter) {
  EXPECT_TRUE(isPasswordAcceptable("abcdefg1"));
  for (const char* weak : {"abcdef1", "abcdefgh", "12345678", "123456\xC3\xA9"}) {
    EXPECT_FALSE(isPasswordAcceptable(weak)) << weak;
  }
}

TEST(Numbers, Int32IsReadAsTheCLibraryReadsIt) {
  for (const auto& [text, value] :
       {std::pair(" \t12abc", 12), {"+7", 7}, {"007", 7}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}}) {
    EXPECT_EQ(parseInt32(text), value);
  }
  for (const char* text : {"", "x2", "-", "+-1", "- 1"}) {
    EXPECT_EQ(failureOf([&] { parseInt32(text); }), "invalid stoi argument") << text;
  }
  for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"}) {
    EXPECT_EQ(failureOf([&] { parseInt32(text); }), "stoi argument out of range") << text;
  }
}

TEST(Numbers, Uint64WrapsANegativeNumber) {
  EXPECT_EQ(parseUint64("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(parseUint64(" -2x"), UINT64_MAX - 1);
  EXPECT_EQ(failureOf([] { parseUint64("18446744073709551616"); }), "stoull argument out of range");
  EXPECT_EQ(failureOf([] { parseUint64("x1"); }), "invalid stoull argument");
}

TEST(Numbers, VersionsCompareByNumber) {
  EXPECT_EQ(parseVersion("1-2_3"), (Version{1, 2, 3}));
  EXPECT_EQ(parseVersion("1..2"), Version{1});
  EXPECT_EQ(parseVersion("1.2.3-beta.4"), (Version{1, 2, 3}));
  EXPECT_EQ(parseVersion("1.99999999999.3"), Version{1});
  EXPECT_EQ(parseVersion("1.2.3.4.5.6.7.8.9"), (Version{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(versionLess("1.9", "1.10"));
  EXPECT_FALSE(versionLess("1.10", "1.9"));
  EXPECT_FALSE(versionLess("1", "1.0") || versionLess("1.0", "1"));
}

TEST(Unicode, TakesBothKindsOfUtf8AndMarksTheRest) {
  for (const auto& [bytes, units] : {
           std::pair("a\xC3\xA9\xE6\x95\xB0"sv, u"aé数"sv),
           {"\xF0\x9F\x98\x80", u"😀"},
           {"\xED\xA0\xBD\xED\xB8\x80", u"😀"},
           {"\xC0\x80-\0"sv, u"\0-\0"sv},
           {"\xED\xA0\xBD", u"\xD83D"},
           {"\xFF-\x80", u"\uFFFD-\uFFFD"},
           {"\xE6\x95-\xF0\x9F\x98", u"\uFFFD-\uFFFD"},
           {"\xC0\xAF", u"\uFFFD\uFFFD"},  // an overlong "/"
           {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
       }) {
    EXPECT_EQ(toUtf16(bytes), units);
  }
}

TEST(ProfileCode, UsesItsWholeAlphabetAndDoesNotRepeat) {
  std::set<std::string> codes;
  std::set<char> characters;
  for (int i = 0; i < 200; ++i) {
    const std::string code = generateProfileCode();
    EXPECT_EQ(code.size(), 24U);
    codes.insert(code);
    characters.insert(code.begin(), code.end());
  }
  EXPECT_EQ(codes.size(), 200U);
  EXPECT_EQ(std::string(characters.begin(), characters.end()), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

}  // namespace
}  // namespace qvx
