#include "common/crypto.h"

#include "tests/support/unit_support.h"

namespace qvx {
namespace {

using namespace std::literals;

// The key, the IV and the first block of NIST SP 800-38A, F.2.5.
constexpr auto key =
    "\x60\x3d\xeb\x10\x15\xca\x71\xbe\x2b\x73\xae\xf0\x85\x7d\x77\x81"
    "\x1f\x35\x2c\x07\x3b\x61\x08\xd7\x2d\x98\x10\xa3\x09\x14\xdf\xf4"sv;
constexpr auto iv = "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"sv;
constexpr auto block = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a"sv;

TEST(Crypto, Sha256MatchesFips180) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex({"a", "", "bc"}), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256Hex("\0"sv), "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d");
}

TEST(Crypto, HmacMatchesRfc4231AndEndsAtNul) {
  const char* mac = "Fkt6e_z4GeLjlfvnO1bgo4e9ZCIugx_WECcM1-olBVSXWL91wFqZSm0DT2X48Ob9yuqxo01Ka0tjbgcKOLznNw==";
  EXPECT_EQ(hmacSha512Base64Url("what do ya want for nothing?", "Jefe"), mac);
  EXPECT_EQ(hmacSha512Base64Url("what do ya want for nothing?\0x"sv, "Jefe\0y"sv), mac);
}

TEST(Crypto, AesMatchesNistAndPadsAWholeBlock) {
  const char* ciphertext = "9YxMBNbl8bp3nqv7X3v71khaXIFRnPN4+jbUK4VH7cA=";
  bool error = false;
  EXPECT_EQ(encryptString(block, key, iv, standardOutput, error), ciphertext);
  EXPECT_EQ(decryptString(ciphertext, key, iv, standardOutput, error), block);
  for (const std::string_view text : {""sv, "a\0b\xFF"sv}) {
    EXPECT_EQ(decryptString(encryptString(text, key, iv, standardOutput, error), key, iv, standardOutput, error), text);
  }
  EXPECT_FALSE(error);
}

TEST(Crypto, DamagedCiphertextSetsTheFlag) {
  // Nothing, less than a block, and the block without its padding.
  for (const char* ciphertext : {"", "9YxMBNbl", "9YxMBNbl8bp3nqv7X3v71g=="}) {
    bool error = false;
    EXPECT_EQ(decryptString(ciphertext, key, iv, standardOutput, error), "");
    EXPECT_TRUE(error) << ciphertext;
  }
}

TEST(Crypto, ComparisonTakesEveryByteAndTheLength) {
  EXPECT_TRUE(equalInConstantTime("abc", "abc"));
  for (const std::string_view other : {"abd"sv, "Abc"sv, "ab"sv, "abc\0"sv, ""sv}) {
    EXPECT_FALSE(equalInConstantTime("abc", other));
  }
}

}  // namespace
}  // namespace qvx
