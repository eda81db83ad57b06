#pragma once

#include <vector>

#include "common/jni/builder.h"
#include "datamanager/catalogue/store/app_list_app_store.h"
#include "datamanager/catalogue/store/app_list_store.h"
#include "datamanager/foundation/java_list.h"

namespace qvx {

struct AppListDetailSource {
  AppListRecord list;
  std::vector<AppListAppEntry> apps;
};

struct AppListDetailBinding {
  JavaClassBinding detail;
  JavaClassBinding appInfo;
};

struct AppListSavingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setAppList = nullptr;
};

JavaClassBinding prepareAppList(Lookup& find);
LocalRef establishAppList(const Call& call, const AppListRecord& list, const JavaClassBinding& binding);

AppListDetailBinding prepareAppListDetail(Lookup& find);
LocalRef establishAppListDetail(const Call& call, const AppListDetailSource& source,
                                const AppListDetailBinding& binding, const ArrayListBinding& arrayList);

AppListSavingResultBinding prepareAppListSavingResult(Lookup& find);

}  // namespace qvx
