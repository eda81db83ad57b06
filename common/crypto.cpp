#include "common/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "common/base64.h"
#include "common/failure.h"

namespace qvx {
namespace {

using Bytes = std::vector<uint8_t>;

enum class Direction { Decrypt = 0, Encrypt = 1 };  // as libcrypto numbers them

/// Left to itself, libcrypto tears itself down at exit: under the feet of the host's daemon threads, and from code that
/// is gone if this library was unloaded. This must be the first thing that it is told, so it happens at load time.
[[maybe_unused]] const int startedWithoutExitHandler = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

void require(bool succeeded, std::string_view step) {
  if (succeeded) return;
  ERR_print_errors_fp(stderr);  // which also empties this thread's error queue
  throw Failure("Unable to {}", step);
}

/// Answers `make()`, and names the buffer if there is no memory for it.
template <typename Make>
auto allocate(const char* failure, const Make& make) {
  try {
    return make();
  } catch (const std::exception&) {
    throw Failure("{}", failure);
  }
}

std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view upToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

/// `output` must have room for the input and one block more. Answers how much of it was written.
size_t runAes(Direction direction, std::span<const uint8_t> input, std::string_view key, std::string_view iv,
              Bytes& output) {
  require(input.size() <= INT_MAX - EVP_MAX_BLOCK_LENGTH, "take a text this long");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  require(context != nullptr, "create cipher context");
  require(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key).data(), bytesOf(iv).data(),
                            static_cast<int>(direction)) == 1,
          "initialize cipher");

  int body = 0;
  int tail = 0;
  require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) == 1,
          "update cipher");
  require(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1, "finalize cipher");
  return static_cast<size_t>(body) + static_cast<size_t>(tail);
}

}  // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  require(context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) == 1, "initialize digest");
}

void Sha256::add(std::string_view text) {
  require(EVP_DigestUpdate(context_.get(), text.data(), text.size()) == 1, "update digest");
}

std::string Sha256::finishHex() {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
  require(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1, "finalize digest");
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string sha256Hex(std::string_view text) {
  return sha256Hex(std::initializer_list<std::string_view>{text});
}

std::string sha256Hex(std::initializer_list<std::string_view> texts) {
  Sha256 digest;
  for (const std::string_view text : texts) digest.add(text);
  return digest.finishHex();
}

std::string hmacSha512Base64Url(std::string_view data, std::string_view key) {
  const auto message = bytesOf(upToNul(data));
  const auto secret = bytesOf(upToNul(key));
  std::array<uint8_t, SHA512_DIGEST_LENGTH> mac{};
  require(HMAC(EVP_sha512(), secret.data(), static_cast<int>(secret.size()), message.data(), message.size(), mac.data(),
               nullptr) != nullptr,
          "sign");
  return base64Encode(mac.data(), mac.size(), /*urlSafe=*/true);
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string encryptString(std::string_view plaintext, std::string_view key, std::string_view iv, const Log& log,
                          bool& error) {
  try {
    Bytes buffer = allocate("Unable to allocate memory for cipher text",
                            [&] { return Bytes(plaintext.size() + EVP_MAX_BLOCK_LENGTH); });
    const size_t length = runAes(Direction::Encrypt, bytesOf(plaintext), key, iv, buffer);
    return base64Encode(buffer.data(), length, /*urlSafe=*/false);
  } catch (const std::exception& failure) {
    error = true;
    writeLog(log, "Encrypt error: {}", failure.what());
    return {};
  }
}

std::string decryptString(std::string_view ciphertext, std::string_view key, std::string_view iv, const Log& log,
                          bool& error) {
  try {
    const Bytes decoded =
        allocate("Unable to allocate memory for decoded text", [&] { return base64DecodeToBytes(ciphertext); });
    Bytes buffer = allocate("Unable to allocate memory for decrypt text",
                            [&] { return Bytes(decoded.size() + EVP_MAX_BLOCK_LENGTH); });
    const size_t length = runAes(Direction::Decrypt, decoded, key, iv, buffer);
    return allocate("Unable to allocate memory for tmp value",
                    [&] { return std::string(buffer.data(), buffer.data() + length); });
  } catch (const std::exception& failure) {
    error = true;
    writeLog(log, "Decrypt error: {}", failure.what());
    return {};
  }
}

void fillWithSecureRandom(std::span<uint8_t> bytes) {
  require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1, "draw random bytes");
}

}  // namespace qvx
