#pragma once

#include "common/jni/builder.h"
#include "datamanager/vantrel/store/vantrel_device_store.h"

namespace qvx {

struct VantrelDataAddingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setDataRequestId = nullptr;
};

JavaClassBinding prepareVantrelAccount(Lookup& find);
VantrelDataAddingResultBinding prepareVantrelDataAddingResult(Lookup& find);

JavaClassBinding prepareVantrelDevice(Lookup& find);
LocalRef establishVantrelDevice(const Call& call, const VantrelDeviceRecord& device, const JavaClassBinding& binding);

}  // namespace qvx
