#pragma once

#include <cstdint>
#include <string>

#include "common/jni/builder.h"
#include "datamanager/devices/store/group_device_store.h"
#include "datamanager/devices/store/group_store.h"

namespace qvx {

struct GroupJSSource {
  int32_t id = 0;
  std::string nm;
  int32_t deviceCount = 0;
  int64_t ut = 0;
};

struct GroupSavingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setGroup = nullptr;
};

JavaClassBinding prepareGroup(Lookup& find);
LocalRef establishGroup(const Call& call, const GroupRecord& group, const JavaClassBinding& binding);

JavaClassBinding prepareGroupJS(Lookup& find);
LocalRef establishGroupJS(const Call& call, const GroupJSSource& group, const JavaClassBinding& binding);

JavaClassBinding prepareGroupDevices(Lookup& find);
LocalRef establishGroupDevices(const Call& call, const GroupDeviceRecord& member, const JavaClassBinding& binding);

GroupSavingResultBinding prepareGroupSavingResult(Lookup& find);

}  // namespace qvx
