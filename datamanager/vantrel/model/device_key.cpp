#include "datamanager/vantrel/model/device_key.h"

#include <fmt/format.h>

#include "common/text.h"

namespace qvx {

std::string makeVantrelDeviceKey(std::string_view sn, std::string_view mod) {
  return fmt::format("{}@{}", sn, mod);
}

VantrelDeviceKeyParts splitVantrelDeviceKey(std::string_view key) {
  const std::vector<std::string> pieces = splitString(key, '@');
  if (pieces.size() != 2) return {};
  return {pieces[0], pieces[1]};
}

std::vector<VantrelDeviceKeyParts> splitVantrelDeviceKeys(std::string_view keys) {
  std::vector<VantrelDeviceKeyParts> devices;
  for (const std::string& key : splitString(keys, ',')) {
    VantrelDeviceKeyParts device = splitVantrelDeviceKey(key);
    if (!anyEmpty(device.sn, device.mod)) devices.push_back(std::move(device));
  }
  return devices;
}

}  // namespace qvx
