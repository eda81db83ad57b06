#include "datamanager/catalogue/lookups.h"
#include "datamanager/devices/model/group_models.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/devices/store/group_device_store.h"
#include "datamanager/devices/store/group_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/java_types.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

JavaList newList(const Call& call) {
  return {call.env, prepare(call, prepareArrayList, "Unable to prepare array list"), "Fail to establish array list"};
}

/// The ids that `readIds(db)` answers, as a list of Integer.
template <typename ReadIds>
LocalRef listDeviceIds(const Call& call, const ReadIds& readIds) {
  const auto integer = prepare(call, prepareInteger, "Unable to prepare integer");
  JavaList list = newList(call);

  Connection db = openData(Access::ReadOnly);
  const std::vector<int32_t> ids = readIds(db);
  db.close();

  for (const int32_t id : ids) {
    list.add(newObject(call.env, integer, {id}), "Unable to establish integer", "Unable to device id to list");
  }
  return list.take();
}

std::vector<GroupRecord> readGroups(Connection& db) {
  bool error = false;
  std::vector<GroupRecord> groups = selectAllGroups(db, error);
  if (error) throw dataFailure(db, "Unable to get all groups");
  return groups;
}

GroupRecord findGroup(Connection& db, int32_t id) {
  bool error = false;
  GroupRecord group = selectGroupById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get group (id: {})", id);
  return group;
}

GroupRecord requireGroup(Connection& db, int32_t id) {
  GroupRecord group = findGroup(db, id);
  if (group.id == 0) throw Failure(Code::GroupNotFound, "Group not found (id: {})", id);
  return group;
}

int32_t countMembers(Connection& db, int32_t groupId) {
  bool error = false;
  const int32_t count = countGroupDevices(db, error, groupId);
  if (error) throw dataFailure(db, "Unable to get group device count (group id: {})", groupId);
  return count;
}

GroupRecord createGroup(Connection& db, const std::string& name) {
  bool error = false;
  const GroupRecord namesake = selectGroupByName(db, error, name);
  if (error) throw dataFailure(db, "Unable to get group (name: {})", name);
  if (namesake.id != 0) throw Failure(Code::GroupNameTaken, "Group name existed ({})", name);

  GroupRecord group{.nm = name};
  insertGroup(db, error, group);
  if (error) throw dataFailure(db, "Unable to insert group (name: {})", name);
  return group;
}

/// Looks the group up once more, because members of a group that was just deleted could never join another.
GroupRecord emptyGroup(Connection& db, int32_t id) {
  GroupRecord group = requireGroup(db, id);
  bool error = false;
  deleteGroupDevicesOfGroup(db, error, id);
  if (error) throw dataFailure(db, "Unable to delete group devices (group id: {})", id);
  return group;
}

void addMember(Connection& db, const GroupRecord& group, int32_t deviceId) {
  bool error = false;
  const bool active = activeDeviceExists(db, error, deviceId);
  if (error) throw dataFailure(db, "Unable to check device validity (id: {})", deviceId);
  if (!active) throw Failure(Code::DeviceNotFound, "Device is invalid (id: {})", deviceId);

  const bool grouped = isDeviceGrouped(db, error, deviceId);
  if (error) throw dataFailure(db, "Unable to check if device has group (id: {})", deviceId);
  if (grouped) throw Failure(Code::InvalidRequest, "Device has group (device id: {})", deviceId);

  insertGroupDevice(db, error, {group.id, deviceId});
  if (error) {
    throw dataFailure(db, "Unable to insert group devices (group name: {}, device id: {})", group.nm, deviceId);
  }
}

/// An unknown group has no members, and is no failure.
void assignProfileToMembers(Connection& db, int32_t groupId, int32_t profileId) {
  bool error = false;
  const auto deviceIds = selectDeviceIdsOfGroup(db, error, groupId);
  if (error) throw dataFailure(db, "Unable to get group device ids (group id: {})", groupId);

  for (const int32_t deviceId : deviceIds) {
    const bool exists = deviceExists(db, error, deviceId);
    if (error) throw dataFailure(db, "Unable to check device existence (id: {})", deviceId);
    if (!exists) throw Failure(Code::InvalidRequest, "Device not found (id: {})", deviceId);

    updateDeviceProfile(db, error, deviceId, profileId);
    if (error) {
      throw dataFailure(db, "Unable to update device profile id (device id: {}, profile id: {})", deviceId, profileId);
    }
  }
}

}  // namespace

QVX_NATIVE(jobject, getAllGroups)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareGroup, "Unable to prepare group");
    JavaList list = newList(call);

    Connection db = openData(Access::ReadOnly);
    for (const GroupRecord& group : readGroups(db)) {
      list.add(establishGroup(call, group, binding), "Unable to establish group", "Unable to add group to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getGroupJSList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareGroupJS, "Unable to prepare group js");
    JavaList list = newList(call);

    Connection db = openData(Access::ReadOnly);
    for (const GroupRecord& group : readGroups(db)) {
      const GroupJSSource source{group.id, group.nm, countMembers(db, group.id), group.ut};
      list.add(establishGroupJS(call, source, binding), "Unable to establish group js",
               "Unable to add group js to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getNonGroupedDeviceIdList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    return listDeviceIds(call, [](Connection& db) {
      bool error = false;
      std::vector<int32_t> ids = selectNonGroupedDeviceIds(db, error);
      if (error) throw dataFailure(db, "Unable to get non-grouped devices");
      return ids;
    });
  });
}

QVX_NATIVE(jobject, getGroupDeviceIdList)(JNIEnv* env, jobject, jint groupId) {
  return answerObject(env, [&](const Call& call) {
    if (groupId < 1) throw Failure("Invalid group id ({})", groupId);

    return listDeviceIds(call, [&](Connection& db) {
      if (findGroup(db, groupId).id == 0) throw Failure("Group not exist (id: {})", groupId);
      bool error = false;
      std::vector<int32_t> ids = selectDeviceIdsOfGroup(db, error, groupId);
      if (error) throw dataFailure(db, "Unable to get group device ids (id: {})", groupId);
      return ids;
    });
  });
}

QVX_NATIVE(jobject, getAllGroupDevicesList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareGroupDevices, "Unable to prepare group devices");
    JavaList list = newList(call);

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto members = selectAllGroupDevices(db, error);
    if (error) throw dataFailure(db, "Unable to get all group devices");

    for (const GroupDeviceRecord& member : members) {
      list.add(establishGroupDevices(call, member, binding), "Unable to establish group devices",
               "Unable to add group to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, saveGroup)(JNIEnv* env, jobject, jint id, jstring nameArg, jintArray deviceIdsArg) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = result.create(call, prepareGroupSavingResult, "Unable to prepare group saving result",
                                       "Unable to establish group saving result");
    const auto binding = prepare(call, prepareGroup, "Unable to prepare group");

    if (id < 0 || anyNull(nameArg, deviceIdsArg)) throw invalidRequestParameters();
    const bool isNew = id == 0;
    const std::string name = readText(env, nameArg);
    if (isNew && name.empty()) throw invalidRequestParameters();
    const std::vector<int32_t> deviceIds = readInts(env, deviceIdsArg);

    Connection db = openData(Access::ReadWrite);
    if (!isNew) requireGroup(db, id);
    GroupRecord group;
    inTransaction(call.log, db, [&] {
      group = isNew ? createGroup(db, name) : emptyGroup(db, id);
      for (const int32_t deviceId : deviceIds) addMember(db, group, deviceId);
    });
    db.close();

    result.succeed(setters.setGroup, establishGroup(call, group, binding).orFail("Unable to establish group").get());
  });
}

QVX_NATIVE(jint, deleteGroup)(JNIEnv* env, jobject, jint id) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1) throw Failure(Code::InvalidRequest, "Invalid parameters for deleting group");

    Connection db = openData(Access::ReadWrite);
    const GroupRecord group = requireGroup(db, id);
    bool error = false;
    const bool deleted = countMembers(db, id) == 0 && deleteGroupById(db, error, id);
    if (error) throw dataFailure(db, "Unable to delete group (id: {})", id);
    if (!deleted) {
      requireGroup(db, id);  // another call may just have deleted it
      throw Failure(Code::GroupHasDevices, "Unable to delete group because it still contains devices");
    }

    writeLog(call.log, "Group deleted successfully (name: {})", group.nm);
    return Code::Ok;
  });
}

QVX_NATIVE(jint, assignProfile)(JNIEnv* env, jobject, jint profileId, jintArray groupIdsArg) {
  return answerCode(env, [&](const Call& call) {
    const std::vector<int32_t> groupIds = readInts(env, groupIdsArg);
    if (groupIds.empty() || profileId < 1) return Code::InvalidRequest;  // with no line in the log

    Connection db = openData(Access::ReadWrite);
    requireProfile(db, profileId, Code::InvalidRequest);
    inTransaction(call.log, db, [&] {
      requireProfile(db, profileId, Code::InvalidRequest);  // it may just have been deleted, having no devices yet
      for (const int32_t groupId : groupIds) assignProfileToMembers(db, groupId, profileId);
    });

    const std::string idList = fmt::to_string(fmt::join(groupIds, ", "));
    writeLog(call.log, "Profile assigned successfully (profile id: {}, group ids: {})", profileId, idList);
    return Code::Ok;
  });
}

}  // namespace qvx
