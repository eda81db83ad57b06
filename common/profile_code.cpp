#include "common/profile_code.h"

#include <array>

#include "common/crypto.h"

namespace qvx {

std::string generateProfileCode() {
  constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr size_t length = 24;
  // Bytes from here up would favour the first characters of the alphabet.
  constexpr size_t firstUnfairByte = 256 - 256 % alphabet.size();

  std::string code;
  while (code.size() < length) {
    std::array<uint8_t, length> bytes{};
    fillWithSecureRandom(bytes);
    for (const uint8_t byte : bytes) {
      if (byte < firstUnfairByte) code += alphabet[byte % alphabet.size()];
    }
  }
  code.resize(length);
  return code;
}

}  // namespace qvx
