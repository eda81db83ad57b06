#include "datamanager/foundation/model/user_models.h"

#include "datamanager/foundation/java_types.h"

namespace qvx {
namespace {

const char* roleFieldName(int32_t rol) {
  if (rol == UserRole::Admin) return "ADMIN";
  if (rol == UserRole::Manager) return "MANAGER";
  if (rol == UserRole::Viewer) return "VIEWER";
  throw Failure("Invalid user role ({})", rol);
}

/// UserRole has no valueOf(int), unlike the host's other enums.
LocalRef readRole(JNIEnv* env, jclass roleType, int32_t rol) {
  const jfieldID field =
      env->GetStaticFieldID(roleType, roleFieldName(rol), "Lzq/ordanne/quarvexserver/type/UserRole;");
  if (!field) throw Failure("Unable to configure role: {}", rol);
  return LocalRef(env, env->GetStaticObjectField(roleType, field)).orFail("Unable to establish user role");
}

}  // namespace

UserBinding prepareUser(Lookup& find) {
  const jclass roleType = find.type(enumClass("UserRole"), "Fail to prepare user role");
  const jclass type = find.type(modelClass("User"), "Fail to prepare user");
  return {
      roleType,
      find.constructor(type, "(Ljava/lang/String;Ljava/lang/String;Lzq/ordanne/quarvexserver/type/UserRole;)V",
                       "Fail to prepare init for user"),
  };
}

LocalRef establishUser(const Call& call, const UserRecord& user, const UserBinding& binding) {
  return establish(call, [&] {
    const LocalRef role = readRole(call.env, binding.roleType, user.rol);
    return newObject(call.env, binding.user, {user.nm, user.pswd, role.get()}).orFail("Fail to establish user");
  });
}

JavaClassBinding prepareUserJS(Lookup& find) {
  const jclass type = find.type(modelClass("UserJS"), "Fail to prepare user js");
  return find.constructor(type, "(ILjava/lang/String;I)V", "Fail to prepare init for user js");
}

}  // namespace qvx
