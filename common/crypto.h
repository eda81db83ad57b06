#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/log.h"

struct evp_md_ctx_st;

/// The only users of libcrypto. Everything here is reentrant.
namespace qvx {

/// SHA-256 over texts that come one by one.
class Sha256 {
 public:
  Sha256();

  void add(std::string_view text);

  /// 64 lower-case hexadecimal characters. Ends the digest.
  std::string finishHex();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string sha256Hex(std::string_view text);

/// Of the texts joined without a separator: the form of every checksum, whose last text is its secret constant.
std::string sha256Hex(std::initializer_list<std::string_view> texts);

/// Data and key count up to their first NUL byte. The answer is padded: 88 characters.
std::string hmacSha512Base64Url(std::string_view data, std::string_view key);

/// The one comparison for checksums, signatures and password digests: its time tells nothing of where they differ.
bool equalInConstantTime(std::string_view a, std::string_view b);

/// AES-256-CBC with PKCS#7 padding, as standard Base64. `key` has 32 bytes and `iv` 16.
/// Neither raises: a failure writes one line to `log`, sets `error` and answers the empty text.
std::string encryptString(std::string_view plaintext, std::string_view key, std::string_view iv, const Log& log,
                          bool& error);
std::string decryptString(std::string_view ciphertext, std::string_view key, std::string_view iv, const Log& log,
                          bool& error);

void fillWithSecureRandom(std::span<uint8_t> bytes);

}  // namespace qvx
