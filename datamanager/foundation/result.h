#pragma once

#include <jni.h>

#include <cstdint>
#include <string_view>

#include "common/jni/builder.h"
#include "common/jni/frame.h"
#include "common/jni/invoke.h"

namespace qvx {

/// The answer of a method that reports its code on an object of the host's. Until `create` has succeeded there is no
/// object: setting anything does nothing, and the method answers null.
class Result {
 public:
  explicit Result(JNIEnv* env) : env_(env) {}

  /// Looks the class up, creates the object and answers the binding, which starts with `result` and `setCode`.
  template <typename Binding>
  Binding create(const Call& call, Binding (&prepareFunction)(Lookup&), std::string_view prepareFailure,
                 std::string_view establishFailure) {
    const Binding binding = prepare(call, prepareFunction, "{}", prepareFailure);
    object_ = newObject(env_, binding.result).orFail("{}", establishFailure);
    setCode_ = binding.setCode;
    return binding;
  }

  void set(jmethodID setter, const Argument& value) const {
    if (object_) callVoid(env_, object_.get(), setter, {value});
  }

  void setCode(int32_t code) const { set(setCode_, code); }
  void setCode(Code code) const { setCode(static_cast<int32_t>(code)); }

  /// The code comes before the payload.
  void succeed(jmethodID setter, const Argument& payload) const {
    setCode(Code::Ok);
    set(setter, payload);
  }

  jobject release() { return object_.release(); }

 private:
  JNIEnv* env_;
  LocalRef object_;
  jmethodID setCode_ = nullptr;
};

/// The frame for a body that creates and fills a Result. A failure answers the object with nothing but its code.
template <typename Body>
jobject answerResult(JNIEnv* env, const Body& body) noexcept {
  Result result(env);
  const Code outcome = runLoggedCall(env, [&](const Call& call) { body(call, result); });
  if (outcome != Code::Ok) result.setCode(outcome);
  return result.release();
}

}  // namespace qvx
