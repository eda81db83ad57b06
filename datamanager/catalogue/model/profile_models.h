#pragma once

#include <cstdint>
#include <string>

#include "common/jni/builder.h"
#include "datamanager/catalogue/store/profile_revision_store.h"
#include "datamanager/catalogue/store/profile_store.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

/// A row of the console's profile list. The two ids are 0 when the latest revision has no configuration file.
struct ProfileJSSource {
  int32_t id = 0;
  std::string nm;
  int32_t stat = 0;
  std::string cod;
  int32_t configFileId = 0;
  int32_t configFileRevisionId = 0;
  int32_t deviceCount = 0;
  int64_t ut = 0;
};

struct ProfileBinding {
  JavaClassBinding date;
  EnumBinding status;
  JavaClassBinding profile;
};

struct ProfileRevisionBinding {
  JavaClassBinding date;
  JavaClassBinding revision;
};

struct ProfileUpdateResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setProfile = nullptr;
};

ProfileBinding prepareProfile(Lookup& find);
LocalRef establishProfile(const Call& call, const ProfileRecord& profile, const ProfileBinding& binding);

JavaClassBinding prepareProfileJS(Lookup& find);
LocalRef establishProfileJS(const Call& call, const ProfileJSSource& profile, const JavaClassBinding& binding);

ProfileRevisionBinding prepareProfileRevision(Lookup& find);
LocalRef establishProfileRevision(const Call& call, const ProfileRevisionRecord& revision,
                                  const ProfileRevisionBinding& binding);

ProfileUpdateResultBinding prepareProfileUpdateResult(Lookup& find);

}  // namespace qvx
