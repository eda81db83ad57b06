#include "datamanager/catalogue/store/profile_setting_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/machine.h"
#include "datamanager/foundation/native.h"
#include "datamanager/vantrel/documents.h"
#include "datamanager/vantrel/model/device_key.h"
#include "datamanager/vantrel/model/vantrel_models.h"
#include "datamanager/vantrel/shared_steps.h"

namespace qvx {
namespace {

VantrelAccountInfo loadAccount(const Log& log) {
  Connection db = openVantrelData(Access::ReadOnly);
  return requireAccount(log, db);
}

}  // namespace

QVX_NATIVE(jobject, getNonProxyVantrelDeviceList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    JavaList list(env, arrayList, "Fail to establish array list");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto devices = selectNonProxyVantrelDevices(db, error);
    if (error) throw dataFailure(db, "Unable to get non-proxy vantrel device list");
    db.close();

    for (const auto& [sn, mod] : devices) list.add(makeVantrelDeviceKey(sn, mod), "Fail to add device string to list");
    return list.take();
  });
}

QVX_NATIVE(jstring, getRequestingVantrelDeviceLinkingData)(JNIEnv* env, jobject, jstring keys) {
  return answerText(env, [&](const Call& call) {
    const auto devices = splitVantrelDeviceKeys(requireText(env, keys));
    const std::string serverId = requireServerUuid();
    return encryptForVantrel(call.log, writeVantrelDeviceLinkingDocument(loadAccount(call.log), serverId, devices),
                             "Unable to encrypt vantrel device linking request data");
  });
}

QVX_NATIVE(jint, saveLinkedVantrelDevices)(JNIEnv* env, jobject, jstring keys) {
  return answerCode(env, [&](const Call&) {
    const auto devices = splitVantrelDeviceKeys(requireText(env, keys));

    // No transaction: the service has linked these devices already, so those before a failure stay recorded.
    Connection db = openVantrelData(Access::ReadWrite);
    for (const auto& [sn, mod] : devices) recordDevice(db, {.sn = sn, .mod = mod, .lkd = true});
    return Code::Ok;
  });
}

QVX_NATIVE(jstring, getRequestingVantrelDeviceUnlinkingData)(JNIEnv* env, jobject, jstring snArg, jstring modArg) {
  return answerText(env, [&](const Call& call) {
    const std::string sn = requireText(env, snArg);
    const std::string mod = requireText(env, modArg);
    return encryptForVantrel(call.log, writeVantrelDeviceUnlinkingDocument(loadAccount(call.log), sn, mod),
                             "Unable to encrypt vantrel device unlinking request data");
  });
}

QVX_NATIVE(jobject, getLinkedVantrelDeviceList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareVantrelDevice, "Unable to prepare vantrel device");
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare list");
    JavaList list(env, arrayList, "Unable to establish list");

    Connection db = openVantrelData(Access::ReadOnly);
    bool error = false;
    const auto devices = selectLinkedVantrelDevices(db, error);
    if (error) throw dataFailure(db, "Unable to get linked vantrel device list");
    db.close();

    for (const VantrelDeviceRecord& device : devices) {
      list.add(establishVantrelDevice(call, device, binding), "Unable to establish vantrel device",
               "Fail to add vantrel device to list");
    }
    return list.take();
  });
}

}  // namespace qvx
