#include "common/clock.h"
#include "common/data_folder.h"
#include "common/local_command.h"
#include "common/numbers.h"
#include "launcher/models.h"
#include "launcher/native.h"

namespace qvx {
namespace {

std::string_view commandFileOf(std::string_view command) {
  if (command == "RESET_ADMIN_PASSWORD_TO_DEFAULT" || command == "SHUTDOWN_SERVICE") return mainServiceCommandFile;
  if (command == "SHUTDOWN_FILE_SERVICE") return fileServiceCommandFile;
  throw invalidParameters();
}

std::string_view responseFileOf(std::string_view target) {
  if (target == "MAIN_SERVICE") return mainServiceResponseFile;
  if (target == "FILE_SERVICE") return fileServiceResponseFile;
  throw Failure("Invalid request parameter");
}

}  // namespace

QVX_NATIVE(jint, executeLocalCommand)(JNIEnv* env, jobject, jstring commandArg, jstring batchIdArg) {
  return answerCode(env, [&](const Call& call) {
    const std::string cmd = readText(env, commandArg);
    const std::string bid = readText(env, batchIdArg);
    if (bid.empty()) throw invalidParameters();
    const std::string path = inDataDirectory(commandFileOf(cmd));

    bool error = false;
    writeLocalCommandDocument(path, {{"bid", bid}, {"cmd", cmd}, {"ts", std::to_string(nowMillis())}}, call.log, error);
    if (error) throw Failure("Unable to encrypt command data");
    return Code::Ok;
  });
}

QVX_NATIVE(jobject, getLocalCommandResponse)(JNIEnv* env, jobject, jstring targetArg) {
  return answerObject(env, [&](const Call& call) {
    const std::string path = inDataDirectory(responseFileOf(readText(env, targetArg)));
    const LocalCommandDocument response = readLocalCommandDocument(path, LocalCommandKind::Response, standardOutput);

    const auto binding =
        prepare(call, prepareLocalCommandResponseData, "Unable to prepare local command response data");
    const auto ts = static_cast<int64_t>(parseUint64(response.ts));
    return newObject(env, binding, {response.bid, response.cmd, response.stat, ts, response.cksum})
        .orFail("Unable to establish local command response data");
  });
}

}  // namespace qvx
