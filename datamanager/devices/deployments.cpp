#include "common/text.h"
#include "datamanager/catalogue/store/profile_revision_store.h"
#include "datamanager/devices/agent_request.h"
#include "datamanager/devices/lookups.h"
#include "datamanager/devices/model/deployment_models.h"
#include "datamanager/devices/store/deploy_record_store.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

/// The progress of a device that has never reported any.
constexpr int32_t noProgress = -1;

// No report may say that nothing has happened, and none changes the end of a revision's deployment.
bool isReportableStatus(int32_t stat) {
  return stat != 0 && stat != -1;
}
bool isFinalStatus(int32_t stat) {
  return stat == DeploymentStatus::Succeeded || stat == DeploymentStatus::Failed;
}

DeviceRecord requireReportingDevice(Connection& db, const std::string& sn, const std::string& mod) {
  DeviceRecord device =
      findDeviceByModelAndSerial(db, mod, sn, fmt::format("Unable to get device (sn: {}, model: {})", sn, mod));
  if (device.id == 0) throw Failure(Code::DeviceNotFound, "Device not found (sn: {}, model: {})", sn, mod);
  if (device.stat == DeviceStatus::Unenrolled) throw deviceUnenrolled(device);
  return device;
}

void checkRevisionOfProfile(Connection& db, int32_t revisionId, int32_t profileId) {
  bool error = false;
  const ProfileRevisionRecord revision = selectProfileRevisionById(db, error, revisionId);
  if (error) throw dataFailure(db, "Unable to get profile revision (profile revision id: {})", revisionId);
  if (revision.id == 0) {
    throw Failure(Code::ProfileRevisionNotFound, "Profile revision not found (profile revision id: {})", revisionId);
  }
  if (revision.pfid != profileId) {
    throw Failure(Code::RevisionOfOtherProfile,
                  "Profile revision profile id not match (profile revision profile id: {}, profile id: {})",
                  revision.pfid, profileId);
  }
}

/// Once a revision has reached a final status, later reports about it are dropped.
void storeProgress(Connection& db, DeployRecordRow report) {
  bool error = false;
  const DeployRecordRow stored = selectDeployRecordByDeviceId(db, error, report.did);
  if (error) throw dataFailure(db, "Unable to get deploy record (device id: {})", report.did);

  if (stored.id == 0) {
    insertDeployRecord(db, error, report);
    if (error) {
      throw dataFailure(db, "Unable to insert deploy record (device id: {}, profile revision id: {})", report.did,
                        report.pfrid);
    }
  } else if (stored.pfrid != report.pfrid || !isFinalStatus(stored.stat)) {
    report.id = stored.id;
    updateDeployRecord(db, error, report);
    if (error) {
      throw dataFailure(db, "Unable to update deploy record (device id: {}, profile revision id: {})", report.did,
                        report.pfrid);
    }
  }
}

/// Closes the connection. The report is stored by now, so trouble here is only logged, and the answer is null.
LocalRef readBackProgress(const Call& call, Connection& db, int32_t deviceId, int32_t profileId,
                          const DeviceDeployRecordBinding& binding) {
  bool error = false;
  const DeviceDeployRecordSource source = selectDeviceDeployRecord(db, error, deviceId, profileId);
  if (error) {
    writeLog(call.log, "Unable to get device deploy record (device id: {}, profile id: {}): {}", deviceId, profileId,
             db.message());
  }
  db.close();
  if (error) return {};

  LocalRef record = establishDeviceDeployRecord(call, source, binding);
  if (!record) writeLog(call.log, "Unable to establish device deploy record obj");
  return record;
}

}  // namespace

QVX_NATIVE(jobject, updateDeployment)
(JNIEnv* env, jobject, jstring snArg, jstring modArg, jint profileId, jint revisionId, jint status, jint progress,
 jstring extra) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareDeploymentUpdateResult, "Unable to prepare deployment update result",
                      "Fail to establish deployment update result");
    const auto binding = prepare(call, prepareDeviceDeployRecord, "Fail to prepare device deploy record");

    const std::string sn = readText(env, snArg);
    const std::string mod = readText(env, modArg);
    if (profileId < 1 || revisionId < 1 || anyEmpty(sn, mod, readText(env, extra))) {
      throw Failure(Code::InvalidRequest, "Invalid parameters for update deployment");
    }
    if (!isReportableStatus(status)) {
      throw Failure(Code::InvalidRequest, "Invalid deployment status for update deployment (status: {})", status);
    }

    Connection db = openData(Access::ReadWrite);
    const DeviceRecord device = requireReportingDevice(db, sn, mod);
    checkRevisionOfProfile(db, revisionId, profileId);
    storeProgress(db, {.did = device.id, .pfrid = revisionId, .stat = status, .pgs = progress});

    const LocalRef record = readBackProgress(call, db, device.id, profileId, binding);
    result.setCode(Code::Ok);
    if (record) result.set(setters.setDeviceDeployRecord, record.get());
  });
}

QVX_NATIVE(jobject, getDeviceDeployRecords)(JNIEnv* env, jobject, jint profileId) {
  return answerObject(env, [&](const Call& call) {
    if (profileId < 1) throw Failure("Invalid profile id (id: {})", profileId);

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto records = selectDeviceDeployRecordsByProfile(db, error, profileId);
    if (error) throw dataFailure(db, "Fail to get device deploy record list (profile id: {})", profileId);
    db.close();

    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding =
        prepare(call, prepareDeviceDeployRecord, "Fail to get classes and member for device deploy record");
    JavaList list(env, arrayList, "Fail to establish list");
    for (const DeviceDeployRecordSource& record : records) {
      list.add(establishDeviceDeployRecord(call, record, binding), "Fail to establish device deploy record",
               "Fail to add device deploy record obj to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getDeployRecord)(JNIEnv* env, jobject, jstring modArg, jstring snArg) {
  return answerObject(env, [&](const Call& call) {
    const std::string mod = readText(env, modArg);
    const std::string sn = readText(env, snArg);
    if (anyEmpty(mod, sn)) throw invalidRequestParameters();

    Connection db = openData(Access::ReadOnly);
    const DeviceRecord device = findDeviceByModelAndSerial(db, mod, sn, "Unable to get device");
    if (device.id == 0) throw Failure("Device not found (model: {}, sn: {})", mod, sn);
    bool error = false;
    DeployRecordRow record = selectDeployRecordByDeviceId(db, error, device.id);
    if (error) throw dataFailure(db, "Unable to get deploy record");
    if (record.id == 0) record = {.did = device.id, .pgs = noProgress};
    db.close();

    const auto binding = prepare(call, prepareDeployRecord, "Unable to prepare deploy record");
    return establishDeployRecord(call, record, binding).orFail("Unable to establish deploy record");
  });
}

}  // namespace qvx
