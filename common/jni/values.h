#pragma once

#include <jni.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/jni/local_ref.h"

/// Strings and arrays, from the host and back.
///
/// No JNI call is made while a Java exception is pending, here or anywhere else: a reader then raises a Failure, and
/// whatever would create an object answers null. The exception is never cleared, so the host receives it.
namespace qvx {

template <typename... References>
bool anyNull(References... references) {
  return ((references == nullptr) || ...);
}

/// A copy of the JVM's modified UTF-8, byte for byte: checksums and stored rows rely on that form. Null reads as empty.
std::string readText(JNIEnv* env, jstring text);

/// Null reads as empty.
std::vector<int32_t> readInts(JNIEnv* env, jintArray numbers);

/// Takes any bytes: see `toUtf16`.
LocalRef newString(JNIEnv* env, std::string_view text);

LocalRef newIntArray(JNIEnv* env, std::span<const int32_t> numbers);
LocalRef newByteArray(JNIEnv* env, std::string_view bytes);

}  // namespace qvx
