#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/jni/builder.h"

namespace qvx {

struct MapBinding {
  jclass type = nullptr;
  jmethodID get = nullptr;
  jclass stringType = nullptr;
};

MapBinding prepareMap(Lookup& find);

/// A request of the host's: a java.util.Map, not null, whose members are texts.
class JavaMap {
 public:
  JavaMap(JNIEnv* env, jobject map, const MapBinding& binding) : env_(env), map_(map), binding_(binding) {}

  /// A member that is not a String counts as absent. So does every member once the map has thrown.
  std::optional<std::string> find(std::string_view name) const;

  /// An absent member reads as empty.
  std::string text(std::string_view name) const { return find(name).value_or(""); }

 private:
  JNIEnv* env_;
  jobject map_;
  MapBinding binding_;
};

/// Whether "cksum" is the checksum of the members that "cols" names, followed by `suffix`. It says nothing about any
/// other member. Logs a mismatch.
bool verifyMapChecksum(const Call& call, const JavaMap& map, std::string_view suffix);

}  // namespace qvx
