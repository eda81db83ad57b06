#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/log.h"
#include "datamanager/vantrel/model/device_key.h"
#include "datamanager/vantrel/store/vantrel_data_store.h"
#include "datamanager/vantrel/store/vantrel_info_store.h"

/// The documents that the host carries to the Vantrel service, and the stored account. The service reads the members
/// in this order and recomputes the checksums. Each `write` function answers plain JSON that holds the account's
/// password: it goes to `encryptForVantrel` and nowhere else.
namespace qvx {

struct VantrelAccountInfo {
  std::string username;
  std::string password;
};

/// Raises `failure`, after the cipher's own line in the log.
std::string encryptForVantrel(const Log& log, std::string_view plaintext, std::string_view failure);
std::string decryptForVantrel(const Log& log, std::string_view ciphertext, std::string_view failure);

std::string writeVantrelAccountDocument(const VantrelAccountInfo& account);

/// Never raises: a record that cannot be read is logged and answers an empty account.
VantrelAccountInfo parseVantrelAccount(const Log& log, const VantrelInfoRecord& record);

std::string writeVantrelAccountVerificationDocument(const VantrelAccountInfo& account);

/// The payloads of `requests` are in the clear.
std::string writeVantrelDataUploadDocument(const VantrelAccountInfo& account, std::string_view serverId,
                                           const std::vector<VantrelDataRecord>& requests);

std::string writeVantrelDeviceLinkingDocument(const VantrelAccountInfo& account, std::string_view serverId,
                                              const std::vector<VantrelDeviceKeyParts>& devices);

std::string writeVantrelDeviceUnlinkingDocument(const VantrelAccountInfo& account, std::string_view sn,
                                                std::string_view mod);

}  // namespace qvx
