#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "common/jni/local_ref.h"

/// Every call into Java goes through here. One that throws, or that finds an exception pending and is therefore not
/// made, answers null or false.
namespace qvx {

/// Like every binding, valid only within the native call that looked it up.
struct JavaClassBinding {
  jclass type = nullptr;
  jmethodID constructor = nullptr;
};

/// A Java int, long, boolean, String or other object. A text becomes a String for the length of the call.
using Argument = std::variant<int32_t, int64_t, bool, std::string_view, jobject>;
using Arguments = std::initializer_list<Argument>;

/// The longest signature of the host: the constructor of Device.
inline constexpr size_t maxArguments = 18;

LocalRef newObject(JNIEnv* env, const JavaClassBinding& binding, Arguments arguments = {});

LocalRef callObject(JNIEnv* env, jobject target, jmethodID method, Arguments arguments);
bool callBoolean(JNIEnv* env, jobject target, jmethodID method, Arguments arguments);
void callVoid(JNIEnv* env, jobject target, jmethodID method, Arguments arguments);

LocalRef callStaticObject(JNIEnv* env, jclass type, jmethodID method, Arguments arguments);
void callStaticVoid(JNIEnv* env, jclass type, jmethodID method, Arguments arguments);

}  // namespace qvx
