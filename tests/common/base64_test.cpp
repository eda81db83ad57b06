#include "common/base64.h"

#include "tests/support/unit_support.h"

namespace qvx {
namespace {

std::string encode(std::string_view bytes) {
  return base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false);
}

std::string decodeLeniently(std::string_view text) {
  const std::vector<uint8_t> bytes = base64DecodeToBytes(text);
  return {bytes.begin(), bytes.end()};
}

TEST(Base64, MatchesTheVectorsOfRfc4648) {
  for (const auto& [bytes, text] : {std::pair("", ""),
                                    {"f", "Zg=="},
                                    {"fo", "Zm8="},
                                    {"foo", "Zm9v"},
                                    {"foob", "Zm9vYg=="},
                                    {"fooba", "Zm9vYmE="},
                                    {"foobar", "Zm9vYmFy"},
                                    {"\xFB\xFF", "+/8="}}) {
    EXPECT_EQ(encode(bytes), text);
    EXPECT_EQ(base64DecodeString(text), bytes);
    EXPECT_EQ(decodeLeniently(text), bytes);
  }
  EXPECT_EQ(base64UrlEncode("\xFB\xFF"), "-_8=");
}

TEST(Base64, StrictDecoderForgivesPaddingButNoCharacter) {
  for (const auto& [text, bytes] :
       {std::pair("YWI.", "ab"), {"YWI", "ab"}, {"YW=j", "a"}, {"YQ==YQ==", "aa"}, {"-/8", "\xFB\xFF"}}) {
    EXPECT_EQ(base64Decode(text, false), bytes) << text;
  }
  EXPECT_EQ(base64Decode("YW\nJj", true), "abc");
  for (const char* text : {"Y", "YWJjZ", "=AAA", "YW J", "YWJ*", "YW\r\nJj"}) {
    EXPECT_EQ(failureOf([&] { base64Decode(text, true); }), "Input is not valid base64-encoded data.") << text;
  }
}

TEST(Base64, LenientDecoderStopsAtPaddingAndRefusesNothing) {
  EXPECT_EQ(decodeLeniently("YQ==YQ=="), "a");
  EXPECT_EQ(decodeLeniently("Y"), "c");
  EXPECT_EQ(decodeLeniently("-_.*"), "\xFF\xFF\xFF");
}

}  // namespace
}  // namespace qvx
