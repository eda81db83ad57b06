#include "datamanager/vantrel/model/vantrel_models.h"

#include "datamanager/foundation/java_types.h"
#include "datamanager/vantrel/model/device_key.h"

namespace qvx {

JavaClassBinding prepareVantrelAccount(Lookup& find) {
  const jclass type = find.type(modelClass("VantrelAccount"), "Fail to prepare vantrel account");
  return find.constructor(type, "(Ljava/lang/String;ZZ)V", "Fail to prepare init for vantrel account");
}

VantrelDataAddingResultBinding prepareVantrelDataAddingResult(Lookup& find) {
  const jclass type = find.type(modelClass("VantrelDataAddingResult"), "Fail to prepare vantrel data adding result");
  return {
      find.constructor(type, "()V", "Fail to prepare init for vantrel data adding result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for vantrel data adding result"),
      find.method(type, "setDataRequestId", "(J)V",
                  "Fail to prepare setting data request id for vantrel data adding result"),
  };
}

JavaClassBinding prepareVantrelDevice(Lookup& find) {
  const jclass type = find.type(modelClass("VantrelDevice"), "Fail to prepare vantrel device");
  return find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                          "Fail to prepare init for vantrel device");
}

LocalRef establishVantrelDevice(const Call& call, const VantrelDeviceRecord& device, const JavaClassBinding& binding) {
  return establish(call, binding, {device.sn, device.mod, makeVantrelDeviceKey(device.sn, device.mod), device.lkd},
                   "Fail to establish vantrel device");
}

}  // namespace qvx
