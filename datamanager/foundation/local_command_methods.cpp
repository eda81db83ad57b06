#include "common/clock.h"
#include "common/data_folder.h"
#include "common/local_command.h"
#include "common/numbers.h"
#include "common/text.h"
#include "datamanager/foundation/model/service_models.h"
#include "datamanager/foundation/native.h"

namespace qvx {

QVX_NATIVE(jobject, getLocalCommandData)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const LocalCommandDocument command =
        readLocalCommandDocument(inDataDirectory(mainServiceCommandFile), LocalCommandKind::Command, call.log);

    const auto binding = prepare(call, prepareLocalCommandData, "Unable to prepare local command data");
    const auto ts = static_cast<int64_t>(parseUint64(command.ts));
    return newObject(env, binding, {command.bid, command.cmd, ts, command.cksum})
        .orFail("Unable to establish local command data");
  });
}

QVX_NATIVE(jint, setLocalCommandResponse)(JNIEnv* env, jobject, jstring bidArg, jstring cmdArg, jstring statArg) {
  return answerCode(env, [&](const Call& call) {
    const std::string bid = readText(env, bidArg);
    const std::string cmd = readText(env, cmdArg);
    const std::string stat = readText(env, statArg);
    if (anyEmpty(bid, cmd, stat)) throw invalidParameters();

    bool error = false;
    writeLocalCommandDocument(inDataDirectory(mainServiceResponseFile),
                              {{"bid", bid}, {"cmd", cmd}, {"stat", stat}, {"ts", std::to_string(nowMillis())}},
                              call.log, error);
    if (error) throw Failure("Unable to encrypt response data");
    return Code::Ok;
  });
}

}  // namespace qvx
