// What the host does to a device, as against what a device reports.

#include "common/numbers.h"
#include "common/text.h"
#include "datamanager/devices/model/device_models.h"
#include "datamanager/devices/model/device_results.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/devices/store/group_device_store.h"
#include "datamanager/foundation/java_map.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

enum class Retirement { Unenroll, Delete };

struct DeviceSettings {
  int32_t id = 0;
  std::string alias;
};

DeviceRecord findDevice(Connection& db, int32_t id) {
  bool error = false;
  DeviceRecord device = selectDeviceById(db, error, id);
  if (error) throw Failure("Fail to get device (id: {}) : {}", id, db.message());
  return device;
}

/// Takes the device out of its group and out of service. Its deployment record and its Vantrel data stay.
LocalRef retireDevice(const Call& call, int32_t id, Retirement retirement) {
  const auto binding = prepare(call, prepareDevice, "Fail to prepare device");

  Connection db = openData(Access::ReadWrite);
  DeviceRecord device = findDevice(db, id);
  if (device.id == 0) throw Failure(Code::DeviceNotFound, "Device not found (id: {})", id);

  inTransaction(call.log, db, [&] {
    bool error = false;
    deleteGroupDevicesOfDevice(db, error, id);
    if (error) throw Failure("Fail to delete group devices (device id: {}) : {}", id, db.message());
    if (retirement == Retirement::Unenroll) {
      markDeviceUnenrolled(db, error, device);
      if (error) throw Failure("Fail to unenroll device (id: {}) : {}", id, db.message());
    } else {
      deleteDeviceById(db, error, device);
      if (error) throw Failure("Fail to delete device (id: {}) : {}", id, db.message());
    }
  });
  db.close();

  return establishDevice(call, device, binding).orFail("Fail to establish device");
}

bool isValidAlias(std::string_view alias) {
  constexpr size_t maxLength = 20;
  return !alias.empty() && alias.size() <= maxLength && isAlphanumericOr(alias, "_-");
}

DeviceSettings readSettings(const JavaMap& map) {
  const auto refusal = [](Code code) { return Failure(code, "Invalid parameters for updating device settings"); };

  const std::string idText = map.text("deviceId");
  const std::optional<std::string> alias = map.find("deviceAlias");
  if (idText.empty() || !alias) throw refusal(Code::InvalidRequest);
  if (!isValidAlias(*alias)) throw refusal(Code::AliasRefused);

  const int32_t id = parseOrRefuse(parseInt32, idText, "Unable to parse device id (value: {}, error: {})");
  if (id < 1) throw refusal(Code::InvalidRequest);
  return {id, *alias};
}

}  // namespace

QVX_NATIVE(jint, updateDeviceStatus)(JNIEnv* env, jobject, jint id, jint stat) {
  return answerCode(env, [&](const Call&) {
    if (id == 0) throw Failure("Invalid device id");

    Connection db = openData(Access::ReadWrite);
    if (findDevice(db, id).id == 0) return Code::DeviceNotFound;  // with no line in the log
    bool error = false;
    setDeviceStatus(db, error, id, stat);
    if (error) throw Failure("Fail to update device status (id: {}) : {}", id, db.message());
    return Code::Ok;
  });
}

QVX_NATIVE(jobject, unenrollDevice)(JNIEnv* env, jobject, jint id) {
  return answerResult(env, [&](const Call& call, Result& result) {
    if (id == 0) throw Failure("Invalid device id");
    const auto setters =
        result.create(call, prepareDeviceUnenrollmentResult, "Unable to prepare device unenrollment result",
                      "Unable to establish device unenrollment result");
    result.succeed(setters.setDevice, retireDevice(call, id, Retirement::Unenroll).get());
  });
}

QVX_NATIVE(jobject, deleteDevice)(JNIEnv* env, jobject, jint id) {
  return answerResult(env, [&](const Call& call, Result& result) {
    if (id == 0) throw Failure("Invalid device id");
    const auto setters = result.create(call, prepareDeviceDeletionResult, "Unable to prepare device deletion result",
                                       "Fail to establish device deletion result");
    result.succeed(setters.setDevice, retireDevice(call, id, Retirement::Delete).get());
  });
}

QVX_NATIVE(jobject, updateDeviceSettings)(JNIEnv* env, jobject, jobject data) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareDeviceSettingsUpdateResult, "Unable to prepare device settings update result",
                      "Unable to establish device settings update result");
    const auto mapBinding = prepare(call, prepareMap, "Unable to prepare map");
    const auto binding = prepare(call, prepareDevice, "Unable to prepare device");
    if (!data) throw Failure(Code::InvalidRequest, "Invalid data parameter for updating device settings");
    const auto [id, alias] = readSettings(JavaMap(env, data, mapBinding));

    Connection db = openData(Access::ReadWrite);
    bool error = false;
    DeviceRecord device = selectDeviceById(db, error, id);
    if (error) throw dataFailure(db, "Unable to get device (id: {})", id);
    if (device.id == 0) throw Failure(Code::DeviceNotFound, "Device not found (id: {})", id);
    updateDeviceAlias(db, error, id, alias);
    if (error) throw dataFailure(db, "Unable to update device alias (id: {})", id);
    db.close();

    device.als = alias;  // the answer keeps the update time from before the change
    const LocalRef answer = establishDevice(call, device, binding).orFail("Device obj is null (device id: {})", id);
    writeLog(call.log, "Device settings updated successfully (sn: {}, model: {})", device.sn, device.mod);
    result.succeed(setters.setDevice, answer.get());
  });
}

}  // namespace qvx
