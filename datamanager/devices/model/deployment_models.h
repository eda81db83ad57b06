#pragma once

#include "common/jni/builder.h"
#include "datamanager/devices/store/deploy_record_store.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

struct DeviceDeployRecordBinding {
  EnumBinding status;
  JavaClassBinding record;
};

struct DeployRecordBinding {
  EnumBinding status;
  JavaClassBinding record;
};

struct DeploymentUpdateResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setDeviceDeployRecord = nullptr;
};

DeviceDeployRecordBinding prepareDeviceDeployRecord(Lookup& find);
LocalRef establishDeviceDeployRecord(const Call& call, const DeviceDeployRecordSource& record,
                                     const DeviceDeployRecordBinding& binding);

DeployRecordBinding prepareDeployRecord(Lookup& find);
LocalRef establishDeployRecord(const Call& call, const DeployRecordRow& record, const DeployRecordBinding& binding);

DeploymentUpdateResultBinding prepareDeploymentUpdateResult(Lookup& find);

}  // namespace qvx
