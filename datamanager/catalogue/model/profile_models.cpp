#include "datamanager/catalogue/model/profile_models.h"

#include "common/clock.h"

namespace qvx {

ProfileBinding prepareProfile(Lookup& find) {
  return {
      prepareDate(find),
      prepareEnum(find, "ProfileStatus", "Fail to prepare profile status",
                  "Fail to prepare valueof for profile status"),
      find.constructor(find.type(modelClass("Profile"), "Fail to prepare profile"),
                       "(ILjava/lang/String;Lzq/ordanne/quarvexserver/type/ProfileStatus;Ljava/lang/String;"
                       "Ljava/util/Date;Ljava/util/Date;)V",
                       "Fail to prepare init for profile"),
  };
}

LocalRef establishProfile(const Call& call, const ProfileRecord& profile, const ProfileBinding& binding) {
  return establish(call, [&] {
    const LocalRef status =
        enumValue(call.env, binding.status, profile.stat).orFail("Fail to establish profile status");
    const RowDates dates = newRowDates(call.env, binding.date, profile.ct, profile.ut);
    return newObject(call.env, binding.profile,
                     {profile.id, profile.nm, status.get(), profile.cod, dates.created.get(), dates.updated.get()})
        .orFail("Fail to establish profile");
  });
}

JavaClassBinding prepareProfileJS(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileJS"), "Fail to prepare profile js");
  return find.constructor(type, "(ILjava/lang/String;ILjava/lang/String;IIILjava/lang/String;)V",
                          "Fail to prepare initializing for profile js");
}

LocalRef establishProfileJS(const Call& call, const ProfileJSSource& profile, const JavaClassBinding& binding) {
  return establish(call, binding,
                   {profile.id, profile.nm, profile.stat, profile.cod, profile.configFileId,
                    profile.configFileRevisionId, profile.deviceCount, formatTimestamp(profile.ut)},
                   "Fail to establish profile js");
}

ProfileRevisionBinding prepareProfileRevision(Lookup& find) {
  return {
      prepareDate(find),
      find.constructor(find.type(modelClass("ProfileRevision"), "Fail to prepare profile revision"),
                       "(IILjava/lang/String;Ljava/util/Date;Ljava/util/Date;)V",
                       "Fail to prepare init for profile revision"),
  };
}

LocalRef establishProfileRevision(const Call& call, const ProfileRevisionRecord& revision,
                                  const ProfileRevisionBinding& binding) {
  return establish(call, [&] {
    const RowDates dates = newRowDates(call.env, binding.date, revision.ct, revision.ut);
    return newObject(call.env, binding.revision,
                     {revision.id, revision.pfid, revision.ver, dates.created.get(), dates.updated.get()})
        .orFail("Fail to establish profile revision");
  });
}

ProfileUpdateResultBinding prepareProfileUpdateResult(Lookup& find) {
  const jclass type = find.type(modelClass("ProfileUpdateResult"), "Fail to prepare profile update result");
  return {
      find.constructor(type, "()V", "Fail to prepare initializing for profile update result"),
      find.method(type, "setCode", "(I)V", "Fail to prepare setting code for profile update result"),
      find.method(type, "setProfile", "(Lzq/ordanne/quarvexserver/model/Profile;)V",
                  "Fail to prepare setting profile for profile update result"),
  };
}

}  // namespace qvx
