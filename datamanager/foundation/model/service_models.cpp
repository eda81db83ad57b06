#include "datamanager/foundation/model/service_models.h"

#include "datamanager/foundation/java_types.h"

namespace qvx {

ProcessCheckingResultBinding prepareProcessCheckingResult(Lookup& find) {
  const jclass type = find.type(modelClass("ProcessCheckingResult"), "Unable to prepare process checking result");
  return {
      find.constructor(type, "()V", "Unable to prepare initializing for process checking result"),
      find.method(type, "setCode", "(I)V", "Unable to prepare setting code for process checking result"),
      find.method(type, "setPids", "([I)V", "Unable to prepare setting pids for process checking result"),
  };
}

JavaClassBinding prepareLocalCommandData(Lookup& find) {
  const jclass type = find.type(modelClass("LocalCommandData"), "Fail to prepare local command data");
  return find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;)V",
                          "Fail to prepare init for local command data");
}

}  // namespace qvx
