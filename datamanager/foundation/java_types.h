#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/jni/builder.h"

/// What the builders of many models have in common: the host's packages, its enums, dates and boxed integers.
namespace qvx {

/// The names by which JNI finds a data class and an enum of the host.
std::string modelClass(std::string_view name);
std::string enumClass(std::string_view name);

/// An enum of the host with a static valueOf(int).
struct EnumBinding {
  jclass type = nullptr;
  jmethodID valueOf = nullptr;
};

EnumBinding prepareEnum(Lookup& find, std::string_view name, std::string_view classFailure,
                        std::string_view valueOfFailure);

/// Null for a number that the host does not know.
LocalRef enumValue(JNIEnv* env, const EnumBinding& binding, int32_t number);

JavaClassBinding prepareDate(Lookup& find);

/// A row's `ct` and `ut` as java.util.Date.
struct RowDates {
  LocalRef created;
  LocalRef updated;
};

/// Raises a Failure, for the establish function around it to log.
RowDates newRowDates(JNIEnv* env, const JavaClassBinding& date, int64_t ct, int64_t ut);

JavaClassBinding prepareInteger(Lookup& find);

}  // namespace qvx
