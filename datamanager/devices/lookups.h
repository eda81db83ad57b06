#pragma once

#include <string_view>

#include "datamanager/devices/store/device_store.h"

namespace qvx {

/// Id 0 when there is no such device. When the database fails, raises `failure` followed by SQLite's message.
DeviceRecord findDeviceByModelAndSerial(Connection& db, std::string_view mod, std::string_view sn,
                                        std::string_view failure);

}  // namespace qvx
