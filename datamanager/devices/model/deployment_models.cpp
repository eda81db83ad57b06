#include "datamanager/devices/model/deployment_models.h"

namespace qvx {
namespace {

EnumBinding prepareDeploymentStatus(Lookup& find) {
  return prepareEnum(find, "DeploymentStatus", "Fail to prepare deployment status",
                     "Fail to prepare valueof for deployment status");
}

LocalRef deploymentStatus(JNIEnv* env, const EnumBinding& binding, int32_t stat) {
  return enumValue(env, binding, stat).orFail("Fail to establish deployment status");
}

}  // namespace

DeviceDeployRecordBinding prepareDeviceDeployRecord(Lookup& find) {
  return {
      prepareDeploymentStatus(find),
      find.constructor(find.type(modelClass("DeviceDeployRecord"), "Fail to prepare device deploy record"),
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I"
                       "Lzq/ordanne/quarvexserver/type/DeploymentStatus;I)V",
                       "Fail to prepare init for device deploy record"),
  };
}

LocalRef establishDeviceDeployRecord(const Call& call, const DeviceDeployRecordSource& record,
                                     const DeviceDeployRecordBinding& binding) {
  return establish(call, [&] {
    const LocalRef status = deploymentStatus(call.env, binding.status, record.stat);
    return newObject(
               call.env, binding.record,
               {record.did, record.sn, record.mod, record.osnm, record.osver, record.pfrid, status.get(), record.pgs})
        .orFail("Fail to establish device deploy record");
  });
}

DeployRecordBinding prepareDeployRecord(Lookup& find) {
  return {
      prepareDeploymentStatus(find),
      find.constructor(find.type(modelClass("DeployRecord"), "Fail to prepare deploy record"),
                       "(IIILzq/ordanne/quarvexserver/type/DeploymentStatus;I)V",
                       "Fail to prepare init for deploy record"),
  };
}

LocalRef establishDeployRecord(const Call& call, const DeployRecordRow& record, const DeployRecordBinding& binding) {
  return establish(call, [&] {
    const LocalRef status = deploymentStatus(call.env, binding.status, record.stat);
    return newObject(call.env, binding.record, {record.id, record.did, record.pfrid, status.get(), record.pgs})
        .orFail("Fail to establish deploy record");
  });
}

DeploymentUpdateResultBinding prepareDeploymentUpdateResult(Lookup& find) {
  const jclass type = find.type(modelClass("DeploymentUpdateResult"), "Unable to prepare deployment update result");
  return {
      find.constructor(type, "()V", "Unable to prepare initializing for deployment update result"),
      find.method(type, "setCode", "(I)V", "Unable to prepare setting code for deployment update result"),
      find.method(type, "setDeviceDeployRecord", "(Lzq/ordanne/quarvexserver/model/DeviceDeployRecord;)V",
                  "Unable to prepare setting device deploy record for deployment update result"),
  };
}

}  // namespace qvx
