#include "common/crypto.h"
#include "common/secrets.h"
#include "datamanager/devices/proofs.h"
#include "datamanager/foundation/native.h"

namespace qvx {

QVX_NATIVE(jstring, getDeviceChecksum)(JNIEnv* env, jobject, jstring sn, jstring mod, jlong time) {
  if (anyNull(sn, mod)) return nullptr;
  return computeText(env,
                     [&] { return computeDeviceChecksum(readText(env, sn), readText(env, mod), unsignedText(time)); });
}

QVX_NATIVE(jstring, getEnrollBarcodeChecksum)(JNIEnv* env, jobject, jstring a, jstring b, jstring c) {
  if (anyNull(a, b, c)) return nullptr;
  return computeText(env, [&] {
    return sha256Hex({readText(env, a), readText(env, b), readText(env, c), enrollBarcodeChecksumConstant});
  });
}

QVX_NATIVE(jstring, getDeviceTokenRequestingChecksum)(JNIEnv* env, jobject, jstring a, jstring b, jint n) {
  if (anyNull(a, b)) return nullptr;
  return computeText(env, [&] {
    return sha256Hex({readText(env, a), readText(env, b), unsignedText(n), tokenRequestChecksumConstant});
  });
}

QVX_NATIVE(jstring, getDeviceToken)(JNIEnv* env, jobject, jstring iss, jstring sub, jstring mod, jint pfid) {
  if (anyNull(iss, sub, mod)) return nullptr;
  return computeText(env,
                     [&] { return makeDeviceToken(readText(env, iss), readText(env, sub), readText(env, mod), pfid); });
}

QVX_NATIVE(jboolean, isDeviceTokenValid)(JNIEnv* env, jobject, jstring token) {
  return computeBoolean([&] { return verifyDeviceToken(readText(env, token)); });
}

}  // namespace qvx
