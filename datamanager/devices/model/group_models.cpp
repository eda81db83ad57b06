#include "datamanager/devices/model/group_models.h"

#include "common/clock.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

JavaClassBinding prepareGroup(Lookup& find) {
  const jclass type = find.type(modelClass("Group"), "Fail to prepare group");
  return find.constructor(type, "(ILjava/lang/String;)V", "Fail to prepare init for group");
}

LocalRef establishGroup(const Call& call, const GroupRecord& group, const JavaClassBinding& binding) {
  return establish(call, binding, {group.id, group.nm}, "Fail to establish group");
}

JavaClassBinding prepareGroupJS(Lookup& find) {
  const jclass type = find.type(modelClass("GroupJS"), "Fail to prepare group js");
  return find.constructor(type, "(ILjava/lang/String;ILjava/lang/String;)V", "Fail to prepare init for group js");
}

LocalRef establishGroupJS(const Call& call, const GroupJSSource& group, const JavaClassBinding& binding) {
  return establish(call, binding, {group.id, group.nm, group.deviceCount, formatTimestamp(group.ut)},
                   "Fail to establish group js");
}

JavaClassBinding prepareGroupDevices(Lookup& find) {
  const jclass type = find.type(modelClass("GroupDevices"), "Fail to prepare group devices");
  return find.constructor(type, "(II)V", "Fail to prepare init for group devices");
}

LocalRef establishGroupDevices(const Call& call, const GroupDeviceRecord& member, const JavaClassBinding& binding) {
  return establish(call, binding, {member.gpid, member.did}, "Fail to establish group devices");
}

GroupSavingResultBinding prepareGroupSavingResult(Lookup& find) {
  const jclass type = find.type(modelClass("GroupSavingResult"), "Fail to prepare group saving result");
  return {
      find.constructor(type, "()V", "Fail to prepare init for group saving result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for group saving result"),
      find.method(type, "setGroup", "(Lzq/ordanne/quarvexserver/model/Group;)V",
                  "Fail to prepare setting group for group saving result"),
  };
}

}  // namespace qvx
