#include "datamanager/devices/model/check_models.h"

#include "datamanager/foundation/java_types.h"

namespace qvx {

JavaClassBinding prepareDeviceCheck(Lookup& find) {
  const jclass type = find.type(modelClass("DeviceCheck"), "Fail to prepare device check");
  return find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;)V",
                          "Fail to prepare init for device check");
}

LocalRef establishDeviceCheck(const Call& call, const DeviceCheckSource& check, const JavaClassBinding& binding) {
  return establish(call, binding, {check.sn, check.mod, check.time, check.cksum}, "Fail to establish device check");
}

DeviceCheckGettingResultBinding prepareDeviceCheckGettingResult(Lookup& find) {
  const jclass type = find.type(modelClass("DeviceCheckGettingResult"), "Fail to prepare device check getting result");
  return {
      find.constructor(type, "()V", "Fail to prepare init for device check getting result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for device check getting result"),
      find.method(type, "setDeviceCheck", "(Lzq/ordanne/quarvexserver/model/DeviceCheck;)V",
                  "Fail to prepare setting device check for device check getting result"),
  };
}

JavaClassBinding prepareFeatureCheck(Lookup& find) {
  const jclass type = find.type(modelClass("FeatureCheck"), "Fail to prepare feature check");
  return find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;IJLjava/lang/String;)V",
                          "Fail to prepare init for feature check");
}

LocalRef establishFeatureCheck(const Call& call, const FeatureCheckSource& check, const JavaClassBinding& binding) {
  return establish(call, binding, {check.sn, check.mod, check.feature, check.time, check.cksum},
                   "Fail to establish feature check");
}

FeatureCheckGettingResultBinding prepareFeatureCheckGettingResult(Lookup& find) {
  const jclass type =
      find.type(modelClass("FeatureCheckGettingResult"), "Fail to prepare feature check getting result");
  return {
      find.constructor(type, "()V", "Fail to prepare init for feature check getting result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for feature check getting result"),
      find.method(type, "setFeatureCheck", "(Lzq/ordanne/quarvexserver/model/FeatureCheck;)V",
                  "Fail to prepare setting feature check for feature check getting result"),
  };
}

}  // namespace qvx
