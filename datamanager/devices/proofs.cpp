#include "datamanager/devices/proofs.h"

#include "common/base64.h"
#include "common/crypto.h"
#include "common/failure.h"
#include "common/json.h"
#include "common/secrets.h"
#include "common/text.h"

namespace qvx {
namespace {

constexpr std::string_view tokenAlgorithm = "HS512";

std::string sign(const std::string& headerPart, const std::string& payloadPart) {
  return hmacSha512Base64Url(headerPart + '.' + payloadPart, deviceTokenSigningKey);
}

/// The header is read before the signature is checked, so anyone may have written it.
bool namesTokenAlgorithm(const std::string& headerPart) {
  try {
    const JsonDocument header = parseJson(base64Decode(headerPart, /*removeLinebreaks=*/false), "Invalid token header");
    return textMember(header, "alg") == tokenAlgorithm;
  } catch (const Failure&) {
    return false;  // not Base64, or not JSON
  }
}

}  // namespace

std::string computeDeviceChecksum(std::string_view sn, std::string_view mod, std::string_view timeText) {
  return sha256Hex({sn, mod, timeText, deviceChecksumConstant});
}

std::string makeDeviceToken(std::string_view iss, std::string_view sub, std::string_view mod, int32_t pfid) {
  const std::string header = base64UrlEncode(JsonWriter().text("alg", tokenAlgorithm).finish());
  const std::string payload = base64UrlEncode(
      JsonWriter().text("iss", iss).text("sub", sub).text("mod", mod).text("pfid", unsignedText(pfid)).finish());
  return header + '.' + payload + '.' + sign(header, payload);
}

bool verifyDeviceToken(std::string_view token) {
  const std::vector<std::string> parts = splitString(token, '.');
  return parts.size() == 3 && namesTokenAlgorithm(parts[0]) && equalInConstantTime(sign(parts[0], parts[1]), parts[2]);
}

}  // namespace qvx
