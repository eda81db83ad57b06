#include "common/secrets.h"
#include "launcher/models.h"
#include "launcher/native.h"

namespace qvx {
namespace {

/// The host's CryptoUtil does the work; the library only adds the cipher's parameters to the host's own arguments.
/// What CryptoUtil throws stays pending, and so reaches the host's caller.
jint handOver(JNIEnv* env, jmethodID CryptoUtilBinding::*operation, jstring firstText, jstring secondText,
              jobject listener, jobject worker) {
  return answerCode(env, [&](const Call& call) {
    if (anyNull(firstText, secondText, listener, worker)) {
      throw Failure(Code::InvalidRequest, "Invalid request parameter");
    }
    const auto cryptoUtil = prepare(call, prepareCryptoUtil, "Unable to prepare crypto util");

    const LocalRef firstValue = newByteArray(env, fileCipherFirstValue).orFail("Unable to establish cipher value");
    const LocalRef secondValue = newByteArray(env, fileCipherSecondValue).orFail("Unable to establish cipher value");
    callStaticVoid(
        env, cryptoUtil.type, cryptoUtil.*operation,
        {firstValue.get(), secondValue.get(), "AES", "AES/CBC/PKCS5Padding", firstText, secondText, listener, worker});
    return Code::Ok;
  });
}

}  // namespace

QVX_NATIVE(jint, encryptFile)(JNIEnv* env, jobject, jstring first, jstring second, jobject listener, jobject worker) {
  return handOver(env, &CryptoUtilBinding::encryptFile, first, second, listener, worker);
}

QVX_NATIVE(jint, decryptFile)(JNIEnv* env, jobject, jstring first, jstring second, jobject listener, jobject worker) {
  return handOver(env, &CryptoUtilBinding::decryptFile, first, second, listener, worker);
}

}  // namespace qvx
