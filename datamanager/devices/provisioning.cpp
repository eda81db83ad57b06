// The documents that tell a new device where the server is and how to reach it. They hold a Wi-Fi password, so no
// message here may quote an argument or a part of a document.

#include "common/clock.h"
#include "common/crypto.h"
#include "common/json.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/devices/model/provisioning_models.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

struct EnrollmentBarcodeQuery {
  std::string host;
  int32_t port = 0;
  int32_t pfid = 0;
  bool wfpvs = false;  ///< whether the device is to join the Wi-Fi network
  std::string wfssid;
  std::string wfsct;  ///< security type
  std::string wfpsw;
  int64_t ts = 0;  ///< never compared with the clock: a barcode does not expire
};

std::string toJson(const EnrollmentBarcodeQuery& query) {
  return JsonWriter()
      .text("host", query.host)
      .number("port", query.port)
      .number("pfid", query.pfid)
      .boolean("wfpvs", query.wfpvs)
      .text("wfssid", query.wfssid)
      .text("wfsct", query.wfsct)
      .text("wfpsw", query.wfpsw)
      .number("ts", query.ts)
      .finish();
}

EnrollmentBarcodeQuery parseQuery(const std::string& text) {
  const JsonDocument json = parseJson(text, "Unable to parse enrollment barcode query");
  if (!json.IsObject()) throw Failure("enrollment barcode query is not an obj");
  return {
      orFail(textMember(json, "host"), "Unable to find host of enrollment barcode query"),
      orFail(int32Member(json, "port"), "Unable to find port of enrollment barcode query"),
      orFail(int32Member(json, "pfid"), "Unable to find profile id of enrollment barcode query"),
      orFail(boolMember(json, "wfpvs"), "Unable to find wifi provisioning enabling of enrollment barcode query"),
      orFail(textMember(json, "wfssid"), "Unable to find wifi ssid of enrollment barcode query"),
      orFail(textMember(json, "wfsct"), "Unable to find wifi security type of enrollment barcode query"),
      orFail(textMember(json, "wfpsw"), "Unable to find wifi password of enrollment barcode query"),
      orFail(int64Member(json, "ts"), "Unable to find timestamp of enrollment barcode query"),
  };
}

std::string encryptDocument(const Log& log, const std::string& json, std::string_view key, std::string_view iv) {
  bool error = false;
  std::string document = encryptString(json, key, iv, log, error);
  if (error) throw Failure("Unable to encrypt wifi provisioning data");
  return document;
}

}  // namespace

QVX_NATIVE(jstring, getEnrollmentBarcodeQueryDataValue)
(JNIEnv* env, jobject, jstring host, jint port, jint pfid, jboolean wfpvs, jstring wfssid, jstring wfsct,
 jstring wfpsw) {
  return answerText(env, [&](const Call& call) {
    if (port == 0 || pfid == 0 || anyNull(wfssid, wfsct, wfpsw)) throw invalidRequestParameters();
    const EnrollmentBarcodeQuery query{
        .host = readText(env, host),
        .port = port,
        .pfid = pfid,
        .wfpvs = wfpvs != JNI_FALSE,
        .wfssid = readText(env, wfssid),
        .wfsct = readText(env, wfsct),
        .wfpsw = readText(env, wfpsw),
        .ts = nowMillis(),
    };
    if (query.host.empty()) throw invalidRequestParameters();
    if (query.wfpvs && anyEmpty(query.wfssid, query.wfsct, query.wfpsw)) throw invalidRequestParameters();

    return encryptDocument(call.log, toJson(query), getAesKeyK1(), getAesIvK1());
  });
}

QVX_NATIVE(jobject, getEnrollmentBarcodeQueryData)(JNIEnv* env, jobject, jstring documentArg) {
  return answerObject(env, [&](const Call& call) {
    const std::string document = readText(env, documentArg);
    if (document.empty()) throw invalidRequestParameters();

    bool error = false;
    const std::string json = decryptString(document, getAesKeyK1(), getAesIvK1(), call.log, error);
    if (error) throw Failure("Unable to decrypt enrollment barcode query");
    const EnrollmentBarcodeQuery query = parseQuery(json);

    const auto binding =
        prepare(call, prepareEnrollmentBarcodeQueryData, "Unable to prepare enrollment barcode query data");
    return newObject(env, binding,
                     {query.host, query.port, query.pfid, query.wfpvs, query.wfssid, query.wfsct, query.wfpsw})
        .orFail("Unable to establish enrollment barcode query data");
  });
}

QVX_NATIVE(jstring, getWifiProvisioningData)(JNIEnv* env, jobject, jstring ssidArg, jstring sctArg, jstring pswArg) {
  return answerText(env, [&](const Call& call) {
    const std::string ssid = readText(env, ssidArg);
    const std::string sct = readText(env, sctArg);
    const std::string psw = readText(env, pswArg);
    if (anyEmpty(ssid, sct, psw)) throw invalidRequestParameters();

    const std::string json =
        JsonWriter().text("ssid", ssid).text("sct", sct).text("psw", psw).boolean("hdssid", false).finish();
    return encryptDocument(call.log, json, aesKeyK2, aesIvK2);
  });
}

}  // namespace qvx
