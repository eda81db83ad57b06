#include "common/clock.h"
#include "common/crypto.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/catalogue/store/profile_store.h"
#include "datamanager/devices/agent_request.h"
#include "datamanager/devices/lookups.h"
#include "datamanager/devices/model/device_results.h"
#include "datamanager/devices/proofs.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/java_map.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

struct Enrollment {
  std::string cod;     ///< the profile's enrollment code
  std::string pfnm{};  ///< the profile's name, which counts only when there is no code
  AgentTexts agent;
};

DeviceEnrollmentResultBinding createResult(const Call& call, Result& result) {
  return result.create(call, prepareDeviceEnrollmentResult, "Unable to prepare device enrollment result",
                       "Unable to establish DeviceEnrollmentResult");
}

ProfileRecord requireEnrollingProfile(Connection& db, const Enrollment& request) {
  bool error = false;
  ProfileRecord profile =
      request.cod.empty() ? selectProfileByName(db, error, request.pfnm) : selectProfileByCode(db, error, request.cod);
  if (error) throw dataFailure(db, "Fail to get profile");
  if (profile.id == 0) throw Failure(Code::ProfileNotFound, "Profile not exist (code: {})", request.cod);
  return profile;
}

DeviceRecord newDevice(const AgentTexts& agent) {
  DeviceRecord device;
  agent.copyTo(device);
  device.ct = device.ut = nowMillis();
  device.cksum = computeDeviceChecksum(device.sn, device.mod, unsignedText(device.ct));
  device.als = device.mod;
  return device;
}

/// The device's row, or a new record when it has never enrolled. Only an unenrolled device may come back.
DeviceRecord findEnrollableDevice(Connection& db, const AgentTexts& agent) {
  DeviceRecord device = findDeviceByModelAndSerial(db, agent.mod, agent.sn, "Fail to get device");
  if (device.id != 0 && device.stat != DeviceStatus::Unenrolled) {
    throw Failure(Code::DeviceAlreadyEnrolled, "Device already enrolled (sn: {})", agent.sn);
  }
  return device;
}

/// A device that comes back after its unenrollment keeps its row, with the texts that are in it.
/// False when, since the look-ups, that row was deleted or enrolled again, or the profile was deleted.
bool storeDevice(Connection& db, const AgentTexts& agent, int32_t pfid) {
  DeviceRecord device = findEnrollableDevice(db, agent);
  const bool isNew = device.id == 0;
  if (isNew) device = newDevice(agent);
  device.stat = DeviceStatus::Enrolled;
  device.pfid = pfid;
  bool error = false;
  const bool written = isNew ? insertDevice(db, error, device) : updateDeviceEnrollment(db, error, device);
  if (error) throw dataFailure(db, "Unable to enroll device");
  return written;
}

/// Both forms, once the request has proved itself.
void enroll(const Call& call, const Enrollment& request, Result& result, const DeviceEnrollmentResultBinding& setters) {
  Connection db = openData(Access::ReadWrite);
  const ProfileRecord profile = requireEnrollingProfile(db, request);
  if (!storeDevice(db, request.agent, profile.id)) {
    // Another call got in between: answer as this one would have been answered after it.
    requireEnrollingProfile(db, request);
    findEnrollableDevice(db, request.agent);
    throw Failure("Unable to enroll device: it or its profile was deleted meanwhile");
  }
  db.close();

  writeLog(call.log, "Device enrolled (model: {}, sn: {}, profile: {})", request.agent.mod, request.agent.sn,
           profile.nm);
  result.succeed(setters.setProfileId, profile.id);
  result.set(setters.setProfileName, profile.nm);
}

}  // namespace

QVX_NATIVE(jobject, enrollDevice)
(JNIEnv* env, jobject, jstring cod, jstring sn, jstring mod, jstring osnm, jstring osver, jstring oscb, jstring agver,
 jstring cksum) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = createResult(call, result);

    const Enrollment request{.cod = readText(env, cod),
                             .agent = readAgentTexts(env, sn, mod, osnm, osver, oscb, agver)};
    if (request.cod.empty() || !request.agent.complete()) throw invalidRequestParameters();
    const std::string expected = sha256Hex({request.cod, request.agent.joined(), enrollmentChecksumConstant});
    if (!equalInConstantTime(expected, readText(env, cksum))) throw invalidRequestParameters();

    enroll(call, request, result, setters);
  });
}

QVX_NATIVE(jobject, enrollDeviceV2)(JNIEnv* env, jobject, jobject data) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = createResult(call, result);
    const auto mapBinding = prepare(call, prepareMap, "Unable to prepare map");
    if (!data) throw invalidRequestParameters();

    const JavaMap map(env, data, mapBinding);
    const Enrollment request{map.text("cod"), map.text("pfnm"), readAgentTexts(map)};
    const bool namesProfile = !request.cod.empty() || !request.pfnm.empty();
    if (!hasSeal(map) || !namesProfile || !request.agent.complete()) throw invalidRequestParameters();
    checkSeal(call, map, enrollmentChecksumConstant);

    enroll(call, request, result, setters);
  });
}

}  // namespace qvx
