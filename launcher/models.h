#pragma once

#include "common/jni/builder.h"

namespace qvx {

struct CryptoUtilBinding {
  jclass type = nullptr;
  jmethodID encryptFile = nullptr;
  jmethodID decryptFile = nullptr;
};

CryptoUtilBinding prepareCryptoUtil(Lookup& find);
JavaClassBinding prepareLocalCommandResponseData(Lookup& find);

}  // namespace qvx
