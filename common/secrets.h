#pragma once

#include <string_view>

/// The key material, compiled in from the secrets file (see cmake/Secrets.cmake). None of it may reach a log.
namespace qvx {

/// User names, local command files and the enrollment barcode query.
extern const std::string_view aesKeyK1, aesIvK1;
/// Wi-Fi provisioning data.
extern const std::string_view aesKeyK2, aesIvK2;
/// Everything that is kept for or sent to Vantrel.
extern const std::string_view aesKeyK3, aesIvK3;

extern const std::string_view userNameSalt;
extern const std::string_view passwordSalt;
extern const std::string_view defaultAdminPassword;

/// Each of these ends the input of one kind of checksum, and is shared with the peer that computes it too.
extern const std::string_view deviceChecksumConstant;
extern const std::string_view enrollmentChecksumConstant;
extern const std::string_view enrollBarcodeChecksumConstant;
extern const std::string_view tokenRequestChecksumConstant;
extern const std::string_view featureCheckConstant;
extern const std::string_view localCommandChecksumConstant;
extern const std::string_view vantrelChecksumConstant;

extern const std::string_view deviceTokenSigningKey;

/// Handed to the file cipher of the launcher's host, which decides what each is for.
extern const std::string_view fileCipherFirstValue, fileCipherSecondValue;

/// The first key pair, which is the only one that both libraries hold.
inline std::string_view getAesKeyK1() {
  return aesKeyK1;
}
inline std::string_view getAesIvK1() {
  return aesIvK1;
}

}  // namespace qvx
