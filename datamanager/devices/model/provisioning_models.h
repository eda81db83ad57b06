#pragma once

#include "common/jni/builder.h"

namespace qvx {

JavaClassBinding prepareEnrollmentBarcodeQueryData(Lookup& find);

}  // namespace qvx
