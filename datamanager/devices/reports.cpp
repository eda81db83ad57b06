#include "common/crypto.h"
#include "common/numbers.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/catalogue/store/profile_store.h"
#include "datamanager/devices/agent_request.h"
#include "datamanager/devices/lookups.h"
#include "datamanager/devices/model/device_models.h"
#include "datamanager/devices/model/device_results.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/java_map.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

// The map form refuses these two values. The older form stores them.
constexpr int32_t invalidBatteryCapacity = -1;
constexpr int32_t invalidWifiSignal = 99;

struct Report {
  AgentTexts agent;
  int32_t btcap = 0;
  int32_t wfsig = 0;
  int32_t pfid = 0;
  std::string ip{};
  int32_t ftsp = 0;
};

DeviceResultBinding createResult(const Call& call, Result& result) {
  return result.create(call, prepareDeviceUpdateResult, "Unable to prepare device update result",
                       "Unable to establish device update result");
}

Report readReport(const JavaMap& map) {
  Report report{readAgentTexts(map)};
  const std::string btcap = map.text("btcap");
  const std::string wfsig = map.text("wfsig");
  const std::string pfid = map.text("pfid");
  report.ip = map.text("ip");
  const std::string ftsp = map.text("ftsp");
  if (!hasSeal(map) || !report.agent.complete() || anyEmpty(btcap, wfsig, pfid)) throw invalidRequestParameters();

  report.btcap = parseOrRefuse(parseInt32, btcap, "Unable to parse battery capacity (value: {}, error: {})");
  if (report.btcap == invalidBatteryCapacity) throw Failure(Code::InvalidRequest, "Invalid battery capacity");
  report.wfsig = parseOrRefuse(parseInt32, wfsig, "Unable to parse wifi signal (value: {}, error: {})");
  if (report.wfsig == invalidWifiSignal) throw Failure(Code::InvalidRequest, "Invalid wifi signal");
  report.pfid = parseOrRefuse(parseInt32, pfid, "Unable to parse profile id (value: {}, error: {})");
  if (report.pfid == 0) throw Failure(Code::InvalidRequest, "Invalid profile id");
  if (!ftsp.empty()) {
    report.ftsp = parseOrRefuse(parseInt32, ftsp, "Unable to parse feature support (value: {}, error: {})");
    if (report.ftsp < 0) throw Failure(Code::InvalidRequest, "Invalid feature support value");
  }
  return report;
}

DeviceRecord findReportingDevice(Connection& db, const AgentTexts& agent) {
  DeviceRecord device = findDeviceByModelAndSerial(db, agent.mod, agent.sn, "Fail to get device");
  if (device.id == 0) throw Failure(Code::DeviceNotFound, "Device not found (sn: {})", agent.sn);
  if (device.stat == DeviceStatus::Unenrolled) throw deviceUnenrolled(device);
  return device;
}

/// Both forms, once the request has proved itself. A report never changes which profile is assigned, but the answer
/// shows the one that was reported.
LocalRef acceptReport(const Call& call, const Report& report, const DeviceBinding& binding) {
  const AgentTexts& agent = report.agent;
  Connection db = openData(Access::ReadWrite);
  DeviceRecord device = findReportingDevice(db, agent);

  bool error = false;
  const ProfileRecord profile = selectProfileById(db, error, report.pfid);
  if (error) throw dataFailure(db, "Fail to get profile");
  if (profile.id == 0) throw Failure(Code::ProfileNotFound, "Profile not found (id: {})", report.pfid);

  agent.copyTo(device);
  device.btcap = report.btcap;
  device.wfsig = report.wfsig;
  device.stat = DeviceStatus::Connected;
  device.pfid = report.pfid;
  device.ip = report.ip;
  device.ftsp = report.ftsp;
  const bool written = updateDeviceInfo(db, error, device);
  if (error) throw dataFailure(db, "Fail to update device");
  if (!written) {
    // Unenrolled or deleted since the look-up: answer as this report would have been answered after that.
    findReportingDevice(db, agent);
    throw deviceUnenrolled(device);  // deleted, and enrolled again under a new id
  }
  db.close();

  return establishDevice(call, device, binding).orFail("Fail to establish device");
}

}  // namespace

QVX_NATIVE(jobject, updateDevice)
(JNIEnv* env, jobject, jstring sn, jstring mod, jstring osnm, jstring osver, jstring oscb, jstring agver, jint btcap,
 jint wfsig, jint pfid, jstring cksum) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = createResult(call, result);
    const auto binding = prepare(call, prepareDevice, "Unable to prepare device");

    const Report report{readAgentTexts(env, sn, mod, osnm, osver, oscb, agver), btcap, wfsig, pfid};
    if (pfid == 0 || !report.agent.complete()) throw invalidRequestParameters();
    // The numbers are signed here, unlike in the other proofs of a device.
    const std::string expected =
        sha256Hex({report.agent.joined(), fmt::format("{}{}{}", btcap, wfsig, pfid), deviceChecksumConstant});
    if (!equalInConstantTime(expected, readText(env, cksum))) throw invalidRequestParameters();

    result.succeed(setters.setDevice, acceptReport(call, report, binding).get());
  });
}

QVX_NATIVE(jobject, updateDeviceV2)(JNIEnv* env, jobject, jobject data) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = createResult(call, result);
    const auto mapBinding = prepare(call, prepareMap, "Unable to prepare map");
    const auto binding = prepare(call, prepareDevice, "Fail to prepare device");
    if (!data) throw Failure(Code::InvalidRequest, "Data parameter is null");

    const JavaMap map(env, data, mapBinding);
    const Report report = readReport(map);
    checkSeal(call, map, deviceChecksumConstant);

    result.succeed(setters.setDevice, acceptReport(call, report, binding).get());
  });
}

}  // namespace qvx
