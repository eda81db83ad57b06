#include "datamanager/foundation/machine.h"
#include "datamanager/foundation/model/service_models.h"
#include "datamanager/foundation/native.h"

namespace qvx {

// This may be asked before there is a data folder, so it opens no log. Its codes are those of ProcessCheckResult.
QVX_NATIVE(jobject, checkMainServiceProcess)(JNIEnv* env, jobject) {
  Result result(env);
  const Code outcome = runCall(env, [&](const Call& call) {
    const auto binding = result.create(call, prepareProcessCheckingResult, "Unable to prepare process checking result",
                                       "Unable to establish process checking result");

    const ProcessCheckResult check = findMainServiceProcesses();
    if (check.code == ProcessCheckResult::CheckFailed) throw Failure("Unable to check main service");
    if (check.code == ProcessCheckResult::Running) {
      result.set(binding.setPids, newIntArray(env, check.pids).orFail("Unable to establish pids").get());
    }
    result.setCode(check.code);
  });
  if (outcome != Code::Ok) result.setCode(ProcessCheckResult::CheckFailed);
  return result.release();
}

}  // namespace qvx
