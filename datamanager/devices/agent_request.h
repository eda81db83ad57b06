#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/java_map.h"

/// What the requests of a device's agent have in common. Enrollments and reports each come in two forms: as arguments,
/// and as a sealed map.
namespace qvx {

/// What a device's agent says about itself in every request.
struct AgentTexts {
  std::string sn;
  std::string mod;
  std::string osnm;
  std::string osver;
  std::string oscb;
  std::string agver;

  /// All six are required.
  bool complete() const;

  /// As they enter the checksum of a request that comes as arguments.
  std::string joined() const;

  void copyTo(DeviceRecord& device) const;
};

AgentTexts readAgentTexts(JNIEnv* env, jstring sn, jstring mod, jstring osnm, jstring osver, jstring oscb,
                          jstring agver);
AgentTexts readAgentTexts(const JavaMap& map);

/// Whether "ts", "cols" and "cksum" are there. The sender's time is required, but never compared with the clock.
bool hasSeal(const JavaMap& map);

/// Refuses a map whose checksum is wrong.
void checkSeal(const Call& call, const JavaMap& map, std::string_view checksumConstant);

/// An unenrolled device may enrol again, but not report.
Failure deviceUnenrolled(const DeviceRecord& device);

}  // namespace qvx
