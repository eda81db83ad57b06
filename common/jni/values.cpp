#include "common/jni/values.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "common/unicode.h"

namespace qvx {
namespace {

jsize toJavaSize(size_t size) {
  if (size > std::numeric_limits<jsize>::max()) throw Failure("Value is too long for Java (length: {})", size);
  return static_cast<jsize>(size);
}

/// No NUL, which would end the text for NewStringUTF.
bool isPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value != 0 && value < 0x80;
  });
}

}  // namespace

std::string readText(JNIEnv* env, jstring text) {
  if (!text) return {};
  const auto release = [&](const char* characters) { env->ReleaseStringUTFChars(text, characters); };
  const std::unique_ptr<const char, decltype(release)> characters(
      env->ExceptionCheck() ? nullptr : env->GetStringUTFChars(text, nullptr), release);
  if (!characters) throw Failure("Unable to read string");
  return characters.get();
}

std::vector<int32_t> readInts(JNIEnv* env, jintArray numbers) {
  if (!numbers) return {};
  if (env->ExceptionCheck()) throw Failure("Unable to read array");
  const jsize length = env->GetArrayLength(numbers);
  std::vector<int32_t> copy(static_cast<size_t>(length));
  env->GetIntArrayRegion(numbers, 0, length, copy.data());
  return copy;
}

LocalRef newString(JNIEnv* env, std::string_view text) {
  if (env->ExceptionCheck()) return {};
  std::array<char, 256> plain;
  if (text.size() < plain.size() && isPlainAscii(text)) {
    // Modified UTF-8 and standard UTF-8 agree on it, and the JVM copies it as it stands.
    text.copy(plain.data(), text.size());
    plain.at(text.size()) = '\0';
    return {env, env->NewStringUTF(plain.data())};
  }

  // Not NewStringUTF, whose behaviour is undefined for anything but modified UTF-8.
  std::array<char16_t, 256> shortUnits;
  std::u16string longUnits;
  char16_t* units = shortUnits.data();
  if (text.size() > shortUnits.size()) {
    longUnits.resize(text.size());
    units = longUnits.data();
  }
  const size_t length = toUtf16(text, units);
  return {env, env->NewString(reinterpret_cast<const jchar*>(units), toJavaSize(length))};
}

LocalRef newIntArray(JNIEnv* env, std::span<const int32_t> numbers) {
  if (env->ExceptionCheck()) return {};
  const jsize length = toJavaSize(numbers.size());
  const jintArray array = env->NewIntArray(length);
  if (array) env->SetIntArrayRegion(array, 0, length, numbers.data());
  return {env, array};
}

LocalRef newByteArray(JNIEnv* env, std::string_view bytes) {
  if (env->ExceptionCheck()) return {};
  const jsize length = toJavaSize(bytes.size());
  const jbyteArray array = env->NewByteArray(length);
  if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
  return {env, array};
}

}  // namespace qvx
