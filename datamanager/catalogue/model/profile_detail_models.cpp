#include "datamanager/catalogue/model/profile_detail_models.h"

#include "common/clock.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

ProfileDetailBinding prepareProfileDetail(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileDetail"), "Fail to prepare profile detail");
  return {
      find.constructor(type, "(ILjava/lang/String;ILjava/lang/String;IIILjava/lang/String;ILjava/lang/String;)V",
                       "Fail to prepare initializing for profile detail"),
      find.method(type, "setVantrelSettings", "(Lzq/ordanne/quarvexserver/model/ProfileSettingsVantrel;)V",
                  "Fail to prepare setting vantrel settings for profile detail"),
      find.method(type, "setApps", "(Ljava/util/List;)V", "Fail to prepare setting apps for profile detail"),
      find.method(type, "setBlAppLsts", "(Ljava/util/List;)V",
                  "Fail to prepare setting blacklist app lists for profile detail"),
  };
}

ProfileSettingsVantrelBinding prepareProfileSettingsVantrel(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileSettingsVantrel"), "Fail to prepare profile settings vantrel");
  return {
      find.constructor(type, "()V", "Fail to prepare init for profile settings vantrel"),
      find.method(type, "setActivated", "(Z)V", "Fail to prepare setting activated for profile settings vantrel"),
      find.method(type, "setProxyEnabled", "(Z)V",
                  "Fail to prepare setting proxy enabled for profile settings vantrel"),
  };
}

JavaClassBinding prepareProfileAppInfo(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileAppInfo"), "Fail to prepare profile app info");
  return find.constructor(type, "(ILjava/lang/String;ILjava/lang/String;IZIILjava/lang/String;)V",
                          "Fail to prepare init for profile app info");
}

LocalRef establishProfileAppInfo(const Call& call, const ProfileAppRecord& app, const JavaClassBinding& binding) {
  return establish(call, binding,
                   {app.pkgId, app.pkgName, app.apkrid, app.ver, app.vercd, app.pmsgtd, app.fileId, app.fileRevisionId,
                    app.fileName},
                   "Fail to establish profile app info");
}

JavaClassBinding prepareProfileAppListInfo(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileAppListInfo"), "Fail to prepare profile app list info");
  return find.constructor(type, "(IILjava/lang/String;Ljava/lang/String;Ljava/util/List;)V",
                          "Fail to prepare init for profile app list info");
}

LocalRef establishProfileAppListInfo(const Call& call, const ProfileAppListRecord& list,
                                     const JavaClassBinding& binding, const ArrayListBinding& arrayList) {
  return establish(call, [&] {
    JavaList names(call.env, arrayList, "Unable to establish package name list");
    for (const std::string& name : list.packageNames) names.add(name, "Fail to add package name to list");
    return newObject(call.env, binding, {list.alid, list.tp, list.nm, formatTimestamp(list.ut), names.get()})
        .orFail("Fail to establish profile app list info");
  });
}

}  // namespace qvx
