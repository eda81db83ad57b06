#include "datamanager/vantrel/documents.h"

#include "common/clock.h"
#include "common/crypto.h"
#include "common/json.h"
#include "common/secrets.h"

namespace qvx {
namespace {

/// The upload and the linking document differ only in the members of their elements.
template <typename Items, typename WriteMembers>
std::string writeBatch(const VantrelAccountInfo& account, std::string_view serverId, const Items& items,
                       const WriteMembers& writeMembers) {
  return JsonWriter()
      .text("acctusnm", account.username)
      .text("acctpsw", account.password)
      .text("sid", serverId)
      .objects("dts", items, writeMembers)
      .finish();
}

}  // namespace

std::string encryptForVantrel(const Log& log, std::string_view plaintext, std::string_view failure) {
  bool error = false;
  std::string ciphertext = encryptString(plaintext, aesKeyK3, aesIvK3, log, error);
  if (error) throw Failure("{}", failure);
  return ciphertext;
}

std::string decryptForVantrel(const Log& log, std::string_view ciphertext, std::string_view failure) {
  bool error = false;
  std::string plaintext = decryptString(ciphertext, aesKeyK3, aesIvK3, log, error);
  if (error) throw Failure("{}", failure);
  return plaintext;
}

std::string writeVantrelAccountDocument(const VantrelAccountInfo& account) {
  return JsonWriter().text("username", account.username).text("password", account.password).finish();
}

VantrelAccountInfo parseVantrelAccount(const Log& log, const VantrelInfoRecord& record) {
  try {
    if (record.id != vantrelAccountInfoId) throw Failure("Invalid account vantrel info");
    const std::string plaintext = decryptForVantrel(log, record.val, "Unable to decrypt vantrel info (account)");

    constexpr std::string_view malformed = "Invalid vantrel info (account)";
    const JsonDocument json = parseJson(plaintext, malformed);
    return {orFail(textMember(json, "username"), malformed), orFail(textMember(json, "password"), malformed)};
  } catch (const std::exception& failure) {
    writeError(log, failure.what());
    return {};
  }
}

std::string writeVantrelAccountVerificationDocument(const VantrelAccountInfo& account) {
  const std::string ts = std::to_string(nowMillis());
  return JsonWriter()
      .text("usnm", account.username)
      .text("psw", account.password)
      .text("ts", ts)
      .text("cksum", sha256Hex({account.username, account.password, ts, vantrelChecksumConstant}))
      .finish();
}

std::string writeVantrelDataUploadDocument(const VantrelAccountInfo& account, std::string_view serverId,
                                           const std::vector<VantrelDataRecord>& requests) {
  return writeBatch(account, serverId, requests, [](JsonWriter& json, const VantrelDataRecord& request) {
    json.text("id", std::to_string(static_cast<uint64_t>(request.id)))
        .text("sn", request.sn)
        .text("mod", request.mod)
        .text("dtrqid", std::to_string(request.dtrqid))
        .number("dtrqmt", request.dtrqmt)
        .text("dtrqdttp", request.dtrqdttp)
        .text("dtrqdt", request.dtrqdt)
        .text("dtrqts", std::to_string(request.dtrqts))
        .number("env", request.env)
        .text("ts", std::to_string(request.ts))
        .text("cksum", request.cksum);
  });
}

std::string writeVantrelDeviceLinkingDocument(const VantrelAccountInfo& account, std::string_view serverId,
                                              const std::vector<VantrelDeviceKeyParts>& devices) {
  return writeBatch(account, serverId, devices, [](JsonWriter& json, const VantrelDeviceKeyParts& device) {
    const std::string ts = std::to_string(nowMillis());
    // The model comes first in this checksum, although the serial number comes first in the element.
    const std::string cksum = sha256Hex({device.mod, device.sn, ts, vantrelChecksumConstant});
    json.text("sn", device.sn).text("mod", device.mod).text("ts", ts).text("cksum", cksum);
  });
}

std::string writeVantrelDeviceUnlinkingDocument(const VantrelAccountInfo& account, std::string_view sn,
                                                std::string_view mod) {
  const std::string ts = std::to_string(nowMillis());
  return JsonWriter()
      .text("usnm", account.username)
      .text("psw", account.password)
      .text("mod", mod)
      .text("sn", sn)
      .text("ts", ts)
      .text("cksum", sha256Hex({account.username, account.password, mod, sn, ts, vantrelChecksumConstant}))
      .finish();
}

}  // namespace qvx
