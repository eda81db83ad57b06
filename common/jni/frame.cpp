#include "common/jni/frame.h"

#include "common/data_folder.h"
#include "common/jni/invoke.h"

namespace qvx {

void acceptDataDirectory(JNIEnv* env, jstring dataPath) {
  if (!dataPath) throw Failure("Data path is null");
  std::string path = readText(env, dataPath);
  if (path.empty()) throw Failure("Invalid data path");
  setDataDirectory(std::move(path));
}

Code reportFailure(const Log& log) noexcept {
  try {
    throw;
  } catch (const Failure& failure) {
    writeError(log, failure.what());
    return failure.code();
  } catch (const std::exception& failure) {
    writeError(log, failure.what());
  } catch (...) {
    writeError(log, "Unknown failure");
  }
  return Code::Failed;
}

void reserveLocalReferences(JNIEnv* env, size_t shared) {
  // JNI promises only 16, and one constructor's arguments can take more than that before any class is counted.
  const auto capacity = static_cast<jint>(2 * maxArguments + shared);
  if (env->EnsureLocalCapacity(capacity) != JNI_OK) throw Failure("Unable to reserve local references");
}

}  // namespace qvx
