#include "launcher/models.h"

namespace qvx {

CryptoUtilBinding prepareCryptoUtil(Lookup& find) {
  constexpr const char* signature =
      "([B[BLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
      "Lzq/ordanne/quarvexserverlauncher/listener/ProgressListener;Ljavax/swing/SwingWorker;)V";
  const jclass type = find.type("zq/ordanne/quarvexserverlauncher/util/CryptoUtil", "Unable to prepare crypto util");
  return {
      type,
      find.staticMethod(type, "encryptFile", signature, "Unable to prepare encrypt file method"),
      find.staticMethod(type, "decryptFile", signature, "Unable to prepare decrypt file method"),
  };
}

JavaClassBinding prepareLocalCommandResponseData(Lookup& find) {
  const jclass type = find.type("zq/ordanne/quarvexserverlauncher/model/LocalCommandResponseData",
                                "Fail to prepare local command response data");
  return find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;)V",
                          "Fail to prepare init for local command response data");
}

}  // namespace qvx
