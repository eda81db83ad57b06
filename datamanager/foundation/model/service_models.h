#pragma once

#include "common/jni/builder.h"

namespace qvx {

struct ProcessCheckingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setPids = nullptr;
};

ProcessCheckingResultBinding prepareProcessCheckingResult(Lookup& find);
JavaClassBinding prepareLocalCommandData(Lookup& find);

}  // namespace qvx
