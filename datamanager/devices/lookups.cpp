#include "datamanager/devices/lookups.h"

namespace qvx {

DeviceRecord findDeviceByModelAndSerial(Connection& db, std::string_view mod, std::string_view sn,
                                        std::string_view failure) {
  bool error = false;
  DeviceRecord device = selectDeviceByModelAndSerial(db, error, mod, sn);
  if (error) throw dataFailure(db, "{}", failure);
  return device;
}

}  // namespace qvx
