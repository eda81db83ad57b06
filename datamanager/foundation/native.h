#pragma once

#include <jni.h>

#include "common/jni/frame.h"
#include "datamanager/foundation/result.h"

// The declarations that javac makes from the Java class. In this namespace, a definition that differs is an error.
namespace qvx {
#include "zq_ordanne_quarvexserver_manager_QuarvexDataManager.h"
}  // namespace qvx

/// Defines a native method of QuarvexDataManager. Its second argument is never used, so the host may declare the method
/// static or not.
#define QVX_NATIVE(type, name) \
  extern "C" JNIEXPORT type JNICALL Java_zq_ordanne_quarvexserver_manager_QuarvexDataManager_##name
