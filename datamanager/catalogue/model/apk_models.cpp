#include "datamanager/catalogue/model/apk_models.h"

#include "common/clock.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {
namespace {

JavaClassBinding prepareApkRevisionJS(Lookup& find) {
  const jclass type = find.type(modelClass("ApkRevisionJS"), "Fail to prepare apk revision js");
  return find.constructor(type, "(ILjava/lang/String;Ljava/lang/String;ILjava/lang/String;)V",
                          "Fail to prepare initializing for apk revision js");
}

LocalRef establishApkRevisionJS(const Call& call, const ApkRevisionJSSource& revision,
                                const JavaClassBinding& binding) {
  return establish(call, binding, {revision.id, revision.nm, revision.ver, revision.vercd, revision.desc},
                   "Fail to establish apk revision js");
}

}  // namespace

ApkJSBinding prepareApkJS(Lookup& find) {
  const jclass type = find.type(modelClass("ApkJS"), "Fail to prepare apk js");
  return {
      find.constructor(type,
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
                       "Ljava/util/List;)V",
                       "Fail to prepare initializing for apk js"),
      find.nested(prepareApkRevisionJS, "Fail to prepare apk revison js"),
      find.nested(prepareArrayList, "Fail to prepare array list"),
  };
}

LocalRef establishApkJS(const Call& call, const ApkJSSource& apk, const ApkJSBinding& binding) {
  return establish(call, [&] {
    JavaList revisions(call.env, binding.arrayList, "Unable to establish list for apk revision js");
    for (const ApkRevisionJSSource& revision : apk.revisions) {
      revisions.add(establishApkRevisionJS(call, revision, binding.revision), "Unable to establish apk revision js",
                    "Fail to add apk revision js to list");
    }
    return newObject(
               call.env, binding.apk,
               {apk.id, apk.name, apk.nm, apk.ver, apk.revisionId, apk.desc, formatTimestamp(apk.ct), revisions.get()})
        .orFail("Fail to establish apk js");
  });
}

}  // namespace qvx
