// The three checks vouch for any device that is on record, whatever its status and its feature bits.

#include "common/clock.h"
#include "common/crypto.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/devices/lookups.h"
#include "datamanager/devices/model/check_models.h"
#include "datamanager/devices/model/device_models.h"
#include "datamanager/devices/model/device_results.h"
#include "datamanager/devices/proofs.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

DeviceRecord requireCheckedDevice(JNIEnv* env, jstring snArg, jstring modArg) {
  const std::string sn = readText(env, snArg);
  const std::string mod = readText(env, modArg);
  if (anyEmpty(sn, mod)) throw invalidRequestParameters();

  Connection db = openData(Access::ReadOnly);
  DeviceRecord device = findDeviceByModelAndSerial(db, mod, sn, "Unable to get device");
  if (device.id == 0) throw Failure(Code::DeviceNotFound, "Device not found (sn: {}, model: {})", sn, mod);
  return device;
}

DeviceCheckSource makeDeviceCheck(const std::string& sn, const std::string& mod) {
  const int64_t time = nowMillis();
  return {sn, mod, time, computeDeviceChecksum(sn, mod, unsignedText(time))};
}

FeatureCheckSource makeFeatureCheck(const std::string& sn, const std::string& mod) {
  const int64_t time = nowMillis();
  return {sn, mod, remoteControlFeature, time,
          sha256Hex({sn, mod, unsignedText(remoteControlFeature), unsignedText(time), featureCheckConstant})};
}

}  // namespace

QVX_NATIVE(jobject, getDeviceCheck)(JNIEnv* env, jobject, jstring sn, jstring mod) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareDeviceCheckGettingResult, "Unable to prepare device check getting result",
                      "Unable to establish device check getting result");
    const auto binding = prepare(call, prepareDeviceCheck, "Unable to prepare device check");

    const DeviceRecord device = requireCheckedDevice(env, sn, mod);
    const DeviceCheckSource check = makeDeviceCheck(device.sn, device.mod);
    result.succeed(setters.setDeviceCheck,
                   establishDeviceCheck(call, check, binding).orFail("Unable to establish device check").get());
  });
}

QVX_NATIVE(jobject, getRemoteControlFeatureCheck)(JNIEnv* env, jobject, jstring sn, jstring mod) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareFeatureCheckGettingResult, "Unable to prepare feature check getting result",
                      "Unable to establish feature check getting result");
    const auto binding = prepare(call, prepareFeatureCheck, "Unable to prepare feature check");

    const DeviceRecord device = requireCheckedDevice(env, sn, mod);
    const FeatureCheckSource check = makeFeatureCheck(device.sn, device.mod);
    result.succeed(setters.setFeatureCheck,
                   establishFeatureCheck(call, check, binding).orFail("Unable to establish feature check").get());
  });
}

QVX_NATIVE(jobject, validateDevice)(JNIEnv* env, jobject, jstring sn, jstring mod) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareDeviceValidationResult, "Unable to prepare device validation result",
                      "Unable to establish device validation result");
    const auto binding = prepare(call, prepareDevice, "Unable to prepare device");

    const DeviceRecord device = requireCheckedDevice(env, sn, mod);
    result.succeed(setters.setDevice, establishDevice(call, device, binding).orFail("Fail to establish device").get());
  });
}

}  // namespace qvx
