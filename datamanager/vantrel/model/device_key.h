#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A device as one text for the host: its serial number, "@" and its model. Nothing is escaped, so a serial number or
/// a model with an at sign or a comma in it makes a key that does not split back.
namespace qvx {

struct VantrelDeviceKeyParts {
  std::string sn;
  std::string mod;
};

std::string makeVantrelDeviceKey(std::string_view sn, std::string_view mod);

/// A key is malformed when either part comes back empty.
VantrelDeviceKeyParts splitVantrelDeviceKey(std::string_view key);

/// The well-formed keys of a comma-separated list, in their order.
std::vector<VantrelDeviceKeyParts> splitVantrelDeviceKeys(std::string_view keys);

}  // namespace qvx
