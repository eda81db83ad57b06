#pragma once

#include "common/jni/builder.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/catalogue/store/profile_app_store.h"
#include "datamanager/foundation/java_list.h"

namespace qvx {

struct ProfileDetailBinding {
  JavaClassBinding detail;
  jmethodID setVantrelSettings = nullptr;
  jmethodID setApps = nullptr;
  jmethodID setBlAppLsts = nullptr;
};

struct ProfileSettingsVantrelBinding {
  JavaClassBinding settings;
  jmethodID setActivated = nullptr;
  jmethodID setProxyEnabled = nullptr;
};

ProfileDetailBinding prepareProfileDetail(Lookup& find);
ProfileSettingsVantrelBinding prepareProfileSettingsVantrel(Lookup& find);

JavaClassBinding prepareProfileAppInfo(Lookup& find);
LocalRef establishProfileAppInfo(const Call& call, const ProfileAppRecord& app, const JavaClassBinding& binding);

JavaClassBinding prepareProfileAppListInfo(Lookup& find);
LocalRef establishProfileAppListInfo(const Call& call, const ProfileAppListRecord& list,
                                     const JavaClassBinding& binding, const ArrayListBinding& arrayList);

}  // namespace qvx
