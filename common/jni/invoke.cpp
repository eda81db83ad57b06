#include "common/jni/invoke.h"

#include <array>

#include "common/jni/values.h"

namespace qvx {
namespace {

/// Turns the arguments into Java values and runs `invocation` with them. True when it ran and did not throw.
template <typename Invocation>
bool invoke(JNIEnv* env, Arguments arguments, const Invocation& invocation) {
  std::array<jvalue, maxArguments> values{};
  std::array<LocalRef, maxArguments> strings;
  size_t index = 0;
  for (const Argument& argument : arguments) {
    jvalue& value = values.at(index);
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
      strings[index] = newString(env, *text);
      value.l = strings[index].get();
    }
    if (const auto* number = std::get_if<int32_t>(&argument)) value.i = *number;
    if (const auto* number = std::get_if<int64_t>(&argument)) value.j = *number;
    if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag ? JNI_TRUE : JNI_FALSE;
    if (const auto* object = std::get_if<jobject>(&argument)) value.l = *object;
    ++index;
  }

  if (env->ExceptionCheck()) return false;
  invocation(values.data());
  return !env->ExceptionCheck();
}

template <typename Invocation>
LocalRef invokeForObject(JNIEnv* env, Arguments arguments, const Invocation& invocation) {
  jobject answer = nullptr;
  const bool returned = invoke(env, arguments, [&](const jvalue* values) { answer = invocation(values); });
  return {env, returned ? answer : nullptr};
}

}  // namespace

LocalRef newObject(JNIEnv* env, const JavaClassBinding& binding, Arguments arguments) {
  return invokeForObject(
      env, arguments, [&](const jvalue* values) { return env->NewObjectA(binding.type, binding.constructor, values); });
}

LocalRef callObject(JNIEnv* env, jobject target, jmethodID method, Arguments arguments) {
  return invokeForObject(env, arguments,
                         [&](const jvalue* values) { return env->CallObjectMethodA(target, method, values); });
}

bool callBoolean(JNIEnv* env, jobject target, jmethodID method, Arguments arguments) {
  jboolean answer = JNI_FALSE;
  const bool returned =
      invoke(env, arguments, [&](const jvalue* values) { answer = env->CallBooleanMethodA(target, method, values); });
  return returned && answer != JNI_FALSE;
}

void callVoid(JNIEnv* env, jobject target, jmethodID method, Arguments arguments) {
  invoke(env, arguments, [&](const jvalue* values) { env->CallVoidMethodA(target, method, values); });
}

LocalRef callStaticObject(JNIEnv* env, jclass type, jmethodID method, Arguments arguments) {
  return invokeForObject(env, arguments,
                         [&](const jvalue* values) { return env->CallStaticObjectMethodA(type, method, values); });
}

void callStaticVoid(JNIEnv* env, jclass type, jmethodID method, Arguments arguments) {
  invoke(env, arguments, [&](const jvalue* values) { env->CallStaticVoidMethodA(type, method, values); });
}

}  // namespace qvx
