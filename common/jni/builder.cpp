#include "common/jni/builder.h"

namespace qvx {

template <typename Find>
auto Lookup::lookUp(std::string_view failure, const Find& find) -> decltype(find()) {
  if (failed_) return nullptr;
  const auto found = call_.env->ExceptionCheck() ? nullptr : find();
  if (!found) {
    failed_ = true;
    writeError(call_.log, failure);
  }
  return found;
}

jclass Lookup::type(const std::string& name, std::string_view failure) {
  return lookUp(failure, [&] { return call_.env->FindClass(name.c_str()); });
}

JavaClassBinding Lookup::constructor(jclass type, const char* signature, std::string_view failure) {
  return {type, method(type, "<init>", signature, failure)};
}

jmethodID Lookup::method(jclass type, const char* name, const char* signature, std::string_view failure) {
  return lookUp(failure, [&] { return call_.env->GetMethodID(type, name, signature); });
}

jmethodID Lookup::staticMethod(jclass type, const char* name, const char* signature, std::string_view failure) {
  return lookUp(failure, [&] { return call_.env->GetStaticMethodID(type, name, signature); });
}

LocalRef establish(const Call& call, const JavaClassBinding& binding, Arguments arguments, std::string_view failure) {
  return establish(call, [&] { return newObject(call.env, binding, arguments).orFail("{}", failure); });
}

}  // namespace qvx
