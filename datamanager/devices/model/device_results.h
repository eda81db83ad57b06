#pragma once

#include "common/jni/builder.h"

namespace qvx {

struct DeviceEnrollmentResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setProfileId = nullptr;
  jmethodID setProfileName = nullptr;
};

DeviceEnrollmentResultBinding prepareDeviceEnrollmentResult(Lookup& find);

/// Any of the five result classes that carry a Device.
struct DeviceResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setDevice = nullptr;
};

DeviceResultBinding prepareDeviceUpdateResult(Lookup& find);
DeviceResultBinding prepareDeviceUnenrollmentResult(Lookup& find);
DeviceResultBinding prepareDeviceDeletionResult(Lookup& find);
DeviceResultBinding prepareDeviceSettingsUpdateResult(Lookup& find);
DeviceResultBinding prepareDeviceValidationResult(Lookup& find);

}  // namespace qvx
