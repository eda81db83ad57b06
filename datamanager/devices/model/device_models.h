#pragma once

#include "common/jni/builder.h"
#include "common/jni/shared_strings.h"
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

/// The texts of a DeviceJS that a fleet repeats from device to device, for the length of one native call. The serial
/// number, the alias, the address and the time are each a device's own, and get a string of their own.
struct DeviceJSStrings {
  static constexpr size_t columns = 7;

  /// Reserves the local references that the tables may hold.
  explicit DeviceJSStrings(JNIEnv* env);

  SharedStrings mod;
  SharedStrings osnm;
  SharedStrings osver;
  SharedStrings oscb;
  SharedStrings agver;
  SharedStrings pfnm;
  SharedStrings groupName;
};

LocalRef establishDeviceJS(const Call& call, const DeviceJSSource& device, const JavaClassBinding& binding,
                           DeviceJSStrings& strings);

}  // namespace qvx
