#include "datamanager/devices/agent_request.h"

#include "common/text.h"

namespace qvx {

bool AgentTexts::complete() const {
  return !anyEmpty(sn, mod, osnm, osver, oscb, agver);
}

std::string AgentTexts::joined() const {
  return sn + mod + osnm + osver + oscb + agver;
}

void AgentTexts::copyTo(DeviceRecord& device) const {
  device.sn = sn;
  device.mod = mod;
  device.osnm = osnm;
  device.osver = osver;
  device.oscb = oscb;
  device.agver = agver;
}

AgentTexts readAgentTexts(JNIEnv* env, jstring sn, jstring mod, jstring osnm, jstring osver, jstring oscb,
                          jstring agver) {
  return {readText(env, sn),    readText(env, mod),  readText(env, osnm),
          readText(env, osver), readText(env, oscb), readText(env, agver)};
}

AgentTexts readAgentTexts(const JavaMap& map) {
  return {map.text("sn"), map.text("mod"), map.text("osnm"), map.text("osver"), map.text("oscb"), map.text("agver")};
}

bool hasSeal(const JavaMap& map) {
  return !map.text("ts").empty() && !map.text("cols").empty() && !map.text("cksum").empty();
}

void checkSeal(const Call& call, const JavaMap& map, std::string_view checksumConstant) {
  if (!verifyMapChecksum(call, map, checksumConstant)) throw Failure(Code::InvalidRequest, "Fail to validate map data");
}

Failure deviceUnenrolled(const DeviceRecord& device) {
  return {Code::DeviceUnenrolled, "Device has been unenrolled (sn: {}, model: {})", device.sn, device.mod};
}

}  // namespace qvx
