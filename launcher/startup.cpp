#include "common/data_folder.h"
#include "launcher/native.h"

namespace qvx {

Log openLibraryLog() {
  std::error_code error;
  Log log = openDailyLogFile("system-launcher-", error);
  if (error) throw Failure("Unable to init log file");
  return log;
}

QVX_NATIVE(jint, initialize)(JNIEnv* env, jobject, jstring dataPath) {
  return static_cast<jint>(runCall(env, [&](Call& call) {
    acceptDataDirectory(env, dataPath);
    call.log = openLibraryLog();
    writeLog(call.log, "Data initialized");
  }));
}

}  // namespace qvx
