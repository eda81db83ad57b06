#pragma once

#include "common/jni/builder.h"
#include "datamanager/foundation/store/user_store.h"

namespace qvx {

struct UserBinding {
  jclass roleType = nullptr;
  JavaClassBinding user;
};

UserBinding prepareUser(Lookup& find);

/// The host gets the two digests, never the name or the password.
LocalRef establishUser(const Call& call, const UserRecord& user, const UserBinding& binding);

JavaClassBinding prepareUserJS(Lookup& find);

}  // namespace qvx
