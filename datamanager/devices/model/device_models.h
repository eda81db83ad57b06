#pragma once

#include "common/jni/builder.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

struct DeviceBinding {
  JavaClassBinding date;
  EnumBinding status;
  JavaClassBinding device;
};

DeviceBinding prepareDevice(Lookup& find);

/// Fails for a status that the host's enum does not know. A DeviceJS carries the plain number, and does not.
LocalRef establishDevice(const Call& call, const DeviceRecord& device, const DeviceBinding& binding);

JavaClassBinding prepareDeviceJS(Lookup& find);
LocalRef establishDeviceJS(const Call& call, const DeviceJSSource& device, const JavaClassBinding& binding);

}  // namespace qvx
