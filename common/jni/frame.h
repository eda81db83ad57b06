#pragma once

#include <jni.h>

#include "common/failure.h"
#include "common/jni/local_ref.h"
#include "common/jni/values.h"
#include "common/log.h"

/// The frames in which native methods run. A method's body raises whatever goes wrong; the frame writes "Error: " and
/// the message to the log and answers the failure value. No C++ exception gets past a frame.
namespace qvx {

/// One call from the host, on the host's thread.
struct Call {
  JNIEnv* env = nullptr;
  Log log;
};

/// Opens the day's log or raises. Each library defines this, with its own file prefix and its own message.
Log openLibraryLog();

/// The first step of either library's start-up: refuses a null or empty folder, and stores any other.
void acceptDataDirectory(JNIEnv* env, jstring dataPath);

/// Logs the exception that is being handled and answers its code.
Code reportFailure(const Log& log) noexcept;

/// Makes room for as many local references as any method holds at once, and for `shared` more that outlive a row.
void reserveLocalReferences(JNIEnv* env, size_t shared = 0);

/// Runs `work(call)`, whose lines go to standard output until it opens a log. Answers Ok or the code of its failure.
template <typename Work>
Code runCall(JNIEnv* env, const Work& work) noexcept {
  Call call{env, {}};
  try {
    reserveLocalReferences(env);
    work(call);
    return Code::Ok;
  } catch (...) {
    return reportFailure(call.log);
  }
}

/// The same, with the day's log open from the start.
template <typename Work>
Code runLoggedCall(JNIEnv* env, const Work& work) noexcept {
  return runCall(env, [&](Call& call) {
    call.log = openLibraryLog();
    work(call);
  });
}

/// For a body that answers a Code. A failure answers its own.
template <typename Body>
jint answerCode(JNIEnv* env, const Body& body) noexcept {
  Code answer = Code::Failed;
  const Code outcome = runLoggedCall(env, [&](const Call& call) { answer = body(call); });
  return static_cast<jint>(outcome == Code::Ok ? answer : outcome);
}

/// For a body that answers a LocalRef. A failure answers null.
template <typename Body>
jobject answerObject(JNIEnv* env, const Body& body) noexcept {
  LocalRef answer;
  runLoggedCall(env, [&](const Call& call) { answer = body(call); });
  return answer.release();
}

/// For a body that answers a text. A failure answers null.
template <typename Body>
jstring answerText(JNIEnv* env, const Body& body) noexcept {
  return static_cast<jstring>(answerObject(env, [&](const Call& call) { return newString(env, body(call)); }));
}

/// For the methods that only compute and keep no log. A failure answers null.
template <typename Compute>
jstring computeText(JNIEnv* env, const Compute& compute) noexcept {
  try {
    return static_cast<jstring>(newString(env, compute()).release());
  } catch (...) {
    return nullptr;
  }
}

/// Likewise. A failure answers false.
template <typename Compute>
jboolean computeBoolean(const Compute& compute) noexcept {
  try {
    return compute() ? JNI_TRUE : JNI_FALSE;
  } catch (...) {
    return JNI_FALSE;
  }
}

}  // namespace qvx
