#include <unordered_map>

#include "common/text.h"
#include "datamanager/devices/lookups.h"
#include "datamanager/devices/model/device_models.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/devices/store/group_device_store.h"
#include "datamanager/devices/store/group_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

LocalRef toDevice(const Call& call, const DeviceRecord& device) {
  const auto binding = prepare(call, prepareDevice, "Fail to get classes and member for device");
  return establishDevice(call, device, binding).orFail("Unable to establish device");
}

/// Three queries for a fleet of any size. Should a device be in several groups, the first one read counts.
std::deque<DeviceJSSource> readDeviceList() {
  Connection db = openData(Access::ReadOnly);
  bool error = false;
  std::deque<DeviceJSSource> devices = selectAllDeviceJS(db, error);
  if (error) throw dataFailure(db, "Fail to get all devicejs list");
  const auto groups = selectAllGroups(db, error);
  if (error) throw dataFailure(db, "Fail to get all group list");
  const auto members = selectAllGroupDevices(db, error);
  if (error) throw dataFailure(db, "Fail to get all group devices list");
  db.close();

  std::unordered_map<int32_t, std::string_view> nameByGroup(groups.size());
  for (const GroupRecord& group : groups) nameByGroup.emplace(group.id, group.nm);
  std::unordered_map<int32_t, std::string_view> nameByDevice(members.size());
  for (const auto& [gpid, did] : members) nameByDevice.emplace(did, nameByGroup[gpid]);

  for (DeviceJSSource& device : devices) {
    if (const auto name = nameByDevice.find(device.id); name != nameByDevice.end()) device.groupName = name->second;
  }
  return devices;
}

std::string readGroupName(Connection& db, int32_t deviceId) {
  bool error = false;
  const auto groupIds = selectGroupIdsOfDevice(db, error, deviceId);
  if (error) throw dataFailure(db, "Fail to get group ids (device id: {})", deviceId);
  if (groupIds.empty()) return {};

  const GroupRecord group = selectGroupById(db, error, groupIds.front());
  if (error) throw dataFailure(db, "Fail to get group (group id: {})", groupIds.front());
  return group.nm;
}

}  // namespace

QVX_NATIVE(jobject, getAllDevices)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto devices = selectAllDevices(db, error);
    if (error) throw dataFailure(db, "Fail to get all devices");
    db.close();

    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareDevice, "Fail to get classes and member for device");
    JavaList list(env, arrayList, "Fail to establish list");
    for (const DeviceRecord& device : devices) {
      list.add(establishDevice(call, device, binding), "Fail to establish device", "Fail to add device to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getAllDeviceJSList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareDeviceJS, "Fail to get classes and member for device");
    JavaList list(env, arrayList, "Fail to establish list");

    const std::deque<DeviceJSSource> devices = readDeviceList();
    DeviceJSStrings strings(env);
    for (const DeviceJSSource& device : devices) {
      list.add(establishDeviceJS(call, device, binding, strings), "Fail to establish devicejs",
               "Fail to add devicejs to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getDeviceById)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const DeviceRecord device = selectDeviceById(db, error, id);
    if (error) throw dataFailure(db, "Fail to get device");
    db.close();

    if (device.id == 0) throw Failure("Device not found (id: {})", id);
    return toDevice(call, device);
  });
}

QVX_NATIVE(jobject, getDeviceJSById)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareDeviceJS, "Fail to get classes and member for devicejs");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    DeviceJSSource device = selectDeviceJSById(db, error, id);
    if (error) throw dataFailure(db, "Fail to get devicejs");
    if (device.id == 0) throw Failure("Device not found (id: {})", id);
    device.groupName = readGroupName(db, id);
    db.close();

    DeviceJSStrings strings(env);
    return establishDeviceJS(call, device, binding, strings).orFail("Unable to establish devicejs");
  });
}

QVX_NATIVE(jobject, getDevice)(JNIEnv* env, jobject, jstring modArg, jstring snArg) {
  return answerObject(env, [&](const Call& call) {
    const std::string mod = readText(env, modArg);
    const std::string sn = readText(env, snArg);
    if (anyEmpty(mod, sn)) throw invalidRequestParameters();

    Connection db = openData(Access::ReadOnly);
    const DeviceRecord device = findDeviceByModelAndSerial(db, mod, sn, "Fail to get device");
    db.close();

    if (device.id == 0) throw Failure("Device not found (model: {}, sn: {})", mod, sn);
    return toDevice(call, device);
  });
}

}  // namespace qvx
