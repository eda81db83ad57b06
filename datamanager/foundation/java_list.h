#pragma once

#include <string_view>

#include "common/jni/builder.h"

namespace qvx {

struct ArrayListBinding {
  JavaClassBinding list;
  jmethodID add = nullptr;
};

ArrayListBinding prepareArrayList(Lookup& find);

/// The same look-ups for a builder that has its own words for their failures.
ArrayListBinding findArrayList(Lookup& find, std::string_view classFailure, std::string_view constructorFailure,
                               std::string_view addFailure);

/// A java.util.ArrayList that is being filled. Each step raises its `failure`.
class JavaList {
 public:
  JavaList(JNIEnv* env, const ArrayListBinding& binding, std::string_view failure);

  void add(const Argument& element, std::string_view failure);

  /// Adds what an establish function answered, which is null if that failed.
  void add(LocalRef element, std::string_view establishFailure, std::string_view addFailure);

  jobject get() const { return list_.get(); }
  LocalRef take() { return std::move(list_); }

 private:
  JNIEnv* env_;
  jmethodID add_;
  LocalRef list_;
};

}  // namespace qvx
