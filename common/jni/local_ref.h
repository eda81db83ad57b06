#pragma once

#include <jni.h>

#include <utility>

#include "common/failure.h"

namespace qvx {

/// Owns one local reference, or none. Whatever a loop creates is released with each turn, so a list of any length
/// needs only a few references at a time.
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), object_(other.release()) {}

  LocalRef& operator=(LocalRef&& other) noexcept {
    std::swap(env_, other.env_);
    std::swap(object_, other.object_);
    return *this;
  }

  ~LocalRef() {
    if (object_) env_->DeleteLocalRef(object_);  // one of the few calls allowed while an exception is pending
  }

  explicit operator bool() const { return object_ != nullptr; }
  jobject get() const { return object_; }

  /// Hands the reference to the JVM, as the answer of a native method.
  jobject release() { return std::exchange(object_, nullptr); }

  /// This reference, or a Failure with that message when it is null.
  template <typename... Args>
  LocalRef orFail(fmt::format_string<Args...> message, Args&&... args) && {
    if (!object_) throw Failure(message, std::forward<Args>(args)...);
    return std::move(*this);
  }

 private:
  JNIEnv* env_ = nullptr;
  jobject object_ = nullptr;
};

}  // namespace qvx
