#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What devices compute on their own, too. A changed byte here locks a fleet out.
namespace qvx {

/// Numbers enter these proofs as unsigned decimal text, so a negative one is written as 2^32 or 2^64 plus its value.
inline std::string unsignedText(int32_t number) {
  return std::to_string(static_cast<uint32_t>(number));
}
inline std::string unsignedText(int64_t number) {
  return std::to_string(static_cast<uint64_t>(number));
}

std::string computeDeviceChecksum(std::string_view sn, std::string_view mod, std::string_view timeText);

/// Header, payload and HMAC-SHA512 signature in padded URL-safe Base64, joined by dots. It carries no time.
std::string makeDeviceToken(std::string_view iss, std::string_view sub, std::string_view mod, int32_t pfid);

/// Proves only that this server signed the token. The payload is never read.
bool verifyDeviceToken(std::string_view token);

}  // namespace qvx
