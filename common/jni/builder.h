#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

#include "common/failure.h"
#include "common/jni/frame.h"
#include "common/jni/invoke.h"

/// How the host's objects are made. For each class, a prepare function looks up a binding, once per call, and an
/// establish function makes one object from one record. Neither raises: it logs what it could not do, and the method
/// then fails with a message of its own. So one fault leaves two lines, the cause and the consequence.
namespace qvx {

/// The look-ups of a prepare function. The first that finds nothing logs its `failure`, and the rest are skipped.
/// Classes are held until the native method returns.
class Lookup {
 public:
  explicit Lookup(const Call& call) : call_(call) {}

  bool failed() const { return failed_; }

  jclass type(const std::string& name, std::string_view failure);
  JavaClassBinding constructor(jclass type, const char* signature, std::string_view failure);
  jmethodID method(jclass type, const char* name, const char* signature, std::string_view failure);
  jmethodID staticMethod(jclass type, const char* name, const char* signature, std::string_view failure);

  /// The binding of another prepare function, as a part of this one. If that fails, `failure` follows its line.
  template <typename Binding>
  Binding nested(Binding (&prepareFunction)(Lookup&), std::string_view failure) {
    if (failed_) return {};
    const Binding binding = prepareFunction(*this);
    if (failed_) writeError(call_.log, failure);
    return binding;
  }

 private:
  template <typename Find>
  auto lookUp(std::string_view failure, const Find& find) -> decltype(find());

  const Call& call_;
  bool failed_ = false;
};

/// Runs a prepare function and answers its binding, or raises `message` when a look-up failed.
template <typename Binding, typename... Args>
Binding prepare(const Call& call, Binding (&prepareFunction)(Lookup&), fmt::format_string<Args...> message,
                Args&&... args) {
  Lookup find(call);
  const Binding binding = prepareFunction(find);
  if (find.failed()) throw Failure(message, std::forward<Args>(args)...);
  return binding;
}

/// The body of an establish function: answers `build()`, or logs its Failure and answers null.
template <typename Build>
LocalRef establish(const Call& call, const Build& build) {
  try {
    return build();
  } catch (const Failure& failure) {
    writeError(call.log, failure.what());
    return {};
  }
}

/// The same for an object that takes nothing but its constructor.
LocalRef establish(const Call& call, const JavaClassBinding& binding, Arguments arguments, std::string_view failure);

}  // namespace qvx
