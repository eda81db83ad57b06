#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/jni/local_ref.h"

namespace qvx {

/// The Java strings of one column of a list, for texts that repeat from row to row, as a fleet repeats its models
/// and versions. It holds at most `slots` local references, whatever the number of rows: a text that finds no room
/// takes the place of another. Texts are compared byte for byte, so two share a string only when they would make
/// equal ones.
///
/// A string that it answers stays valid until the next `get`: one table serves one column, asked once for each row.
class SharedStrings {
 public:
  static constexpr size_t slots = 32;

  explicit SharedStrings(JNIEnv* env) : env_(env) {}

  /// Null when the string could not be made.
  jobject get(std::string_view text);

 private:
  struct Slot {
    size_t hash = 0;
    std::string text;
    LocalRef string;
  };

  JNIEnv* env_;
  std::array<Slot, slots> slots_{};
};

}  // namespace qvx
