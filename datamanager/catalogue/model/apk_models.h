#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/jni/builder.h"
#include "datamanager/foundation/java_list.h"

namespace qvx {

struct ApkRevisionJSSource {
  int32_t id = 0;
  std::string nm;
  std::string ver;
  int32_t vercd = 0;
  std::string desc;
};

/// A row of the console's APK list: a package, and from `nm` to `ct` its current revision.
struct ApkJSSource {
  int32_t id = 0;
  std::string name;
  std::string nm;
  std::string ver;
  int32_t revisionId = 0;
  std::string desc;
  int64_t ct = 0;
  std::vector<ApkRevisionJSSource> revisions{};
};

struct ApkJSBinding {
  JavaClassBinding apk;
  JavaClassBinding revision;
  ArrayListBinding arrayList;
};

ApkJSBinding prepareApkJS(Lookup& find);
LocalRef establishApkJS(const Call& call, const ApkJSSource& apk, const ApkJSBinding& binding);

}  // namespace qvx
