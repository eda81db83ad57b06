#include "datamanager/devices/model/device_results.h"

#include "datamanager/foundation/java_types.h"

namespace qvx {
namespace {

struct LookupFailures {
  const char* type;
  const char* constructor;
  const char* setCode;
  const char* setDevice;
};

DeviceResultBinding findDeviceResult(Lookup& find, std::string_view name, const LookupFailures& failures) {
  const jclass type = find.type(modelClass(name), failures.type);
  return {
      find.constructor(type, "()V", failures.constructor),
      find.method(type, "setCode", "(I)V", failures.setCode),
      find.method(type, "setDevice", "(Lzq/ordanne/quarvexserver/model/Device;)V", failures.setDevice),
  };
}

}  // namespace

DeviceEnrollmentResultBinding prepareDeviceEnrollmentResult(Lookup& find) {
  const jclass type = find.type(modelClass("DeviceEnrollmentResult"), "Fail to prepare device enrollment result");
  return {
      find.constructor(type, "()V", "Fail to prepare init for device enrollment result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for device enrollment result"),
      find.method(type, "setProfileId", "(I)V", "Unable to prepare setting profile id for DeviceEnrollmentResult"),
      find.method(type, "setProfileName", "(Ljava/lang/String;)V",
                  "Unable to prepare setting profile name for DeviceEnrollmentResult"),
  };
}

DeviceResultBinding prepareDeviceUpdateResult(Lookup& find) {
  return findDeviceResult(find, "DeviceUpdateResult",
                          {
                              "Unable to prepare device update result",
                              "Unable to prepare init for device update result",
                              "Unable to prepare setting code for device update result",
                              "Unable to prepare setting device for device update result",
                          });
}

DeviceResultBinding prepareDeviceUnenrollmentResult(Lookup& find) {
  return findDeviceResult(find, "DeviceUnenrollmentResult",
                          {
                              "Unable to prepare device unenrollment result",
                              "Unable to prepare init for device unenrollment result",
                              "Unable to prepare setting code for device unenrollment result",
                              "Unable to prepare setting device for device unenrollment result",
                          });
}

DeviceResultBinding prepareDeviceDeletionResult(Lookup& find) {
  return findDeviceResult(find, "DeviceDeletionResult",
                          {
                              "Unable to prepare device deletion result",
                              "Unable to prepare initializing for device deletion result",
                              "Unable to prepare setting code for device deletion result",
                              "Unable to prepare setting device for device deletion result",
                          });
}

DeviceResultBinding prepareDeviceSettingsUpdateResult(Lookup& find) {
  return findDeviceResult(find, "DeviceSettingsUpdateResult",
                          {
                              "Fail to prepare device settings update result",
                              "Fail to prepare init for device settings update result",
                              "Fail to prepare setting code for device settings update result",
                              "Fail to prepare setting device for device settings update result",
                          });
}

DeviceResultBinding prepareDeviceValidationResult(Lookup& find) {
  return findDeviceResult(find, "DeviceValidationResult",
                          {
                              "Fail to prepare device validation result",
                              "Fail to prepare init for device validation result",
                              "Fail to prepare setting code for device validation result",
                              "Fail to prepare setting device for device validation result",
                          });
}

}  // namespace qvx
