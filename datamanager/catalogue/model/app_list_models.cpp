#include "datamanager/catalogue/model/app_list_models.h"

#include "common/clock.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

JavaClassBinding prepareAppList(Lookup& find) {
  const jclass type = find.type(modelClass("AppList"), "Fail to prepare app list");
  return find.constructor(type, "(ILjava/lang/String;ILjava/lang/String;)V",
                          "Fail to prepare initializing for app list");
}

LocalRef establishAppList(const Call& call, const AppListRecord& list, const JavaClassBinding& binding) {
  return establish(call, binding, {list.id, list.nm, list.tp, formatTimestamp(list.ut)}, "Fail to establish app list");
}

AppListDetailBinding prepareAppListDetail(Lookup& find) {
  return {
      find.constructor(find.type(modelClass("AppListDetail"), "Fail to prepare app list detail"),
                       "(ILjava/lang/String;ILjava/lang/String;Ljava/util/List;)V",
                       "Fail to prepare initializing for app list detail"),
      find.constructor(find.type(modelClass("AppListAppInfo"), "Fail to prepare app list app info"),
                       "(Ljava/lang/String;Ljava/lang/String;)V", "Fail to prepare initializing for app list app info"),
  };
}

LocalRef establishAppListDetail(const Call& call, const AppListDetailSource& source,
                                const AppListDetailBinding& binding, const ArrayListBinding& arrayList) {
  return establish(call, [&] {
    JavaList apps(call.env, arrayList, "Unable to establish app list app info list");
    for (const AppListAppEntry& app : source.apps) {
      apps.add(newObject(call.env, binding.appInfo, {app.packageName, app.appName}),
               "Unable to establish app list app info", "Fail to add app list app info to list");
    }
    const AppListRecord& list = source.list;
    return newObject(call.env, binding.detail, {list.id, list.nm, list.tp, formatTimestamp(list.ut), apps.get()})
        .orFail("Fail to establish app list detail");
  });
}

AppListSavingResultBinding prepareAppListSavingResult(Lookup& find) {
  const jclass type = find.type(modelClass("AppListSavingResult"), "Fail to prepare app list saving result");
  return {
      find.constructor(type, "()V", "Fail to prepare initializing for app list saving result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for app list saving result"),
      find.method(type, "setAppList", "(Lzq/ordanne/quarvexserver/model/AppList;)V",
                  "Fail to prepare setting app list for app list saving result"),
  };
}

}  // namespace qvx
