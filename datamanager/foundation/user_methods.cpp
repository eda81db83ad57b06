#include "common/crypto.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/model/user_models.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/store/user_store.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

struct UserRequest {
  int32_t id = 0;  ///< 0 for a new account
  std::string name;
  std::string password;  ///< empty to keep the stored one
  std::string confirmation;
  int32_t role = 0;
};

bool matchesDigest(std::string_view password, std::string_view digest) {
  return equalInConstantTime(passwordDigest(password), digest);
}

void checkPasswordStrength(std::string_view password) {
  if (!isPasswordAcceptable(password)) {
    throw Failure(Code::PasswordTooWeak, "New password does not meet password requirement");
  }
}

UserRecord findUser(Connection& db, std::string_view name) {
  bool error = false;
  UserRecord user = selectUserByName(db, error, userNameDigest(name));
  if (error) throw dataFailure(db, "Unable to get user");
  return user;
}

UserRecord requireUser(Connection& db, std::string_view name) {
  UserRecord user = findUser(db, name);
  if (user.id == 0) throw Failure(Code::UserNotFound, "User not found (name: {})", name);
  return user;
}

/// An account that the console may change or delete, which is any but the administrator's.
UserRecord requireManagedUser(Connection& db, int32_t id) {
  bool error = false;
  UserRecord user = selectUserById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get user (id: {})", id);
  if (user.id == 0) throw Failure(Code::UserNotFound, "User not found (id: {})", id);
  if (user.nm == userNameDigest(adminUserName)) throw invalidRequestParameters();
  return user;
}

std::string decryptUserName(const Log& log, const UserRecord& user) {
  bool error = false;
  std::string name = decryptString(user.enm, getAesKeyK1(), getAesIvK1(), log, error);
  if (error) throw Failure("Unable to decrypt username (user id: {})", user.id);
  return name;
}

void checkRequest(const UserRequest& request) {
  const bool isNew = request.id == 0;
  if (request.name.empty() || !isAlphanumericOr(request.name, "@_.-")) throw invalidRequestParameters();
  if (toLowerAscii(request.name) == adminUserName) {
    throw Failure(isNew ? Code::UserNameReserved : Code::InvalidRequest, "Invalid request parameters");
  }
  if (isNew && anyEmpty(request.password, request.confirmation)) throw invalidRequestParameters();
  if (request.role != UserRole::Manager && request.role != UserRole::Viewer) throw invalidRequestParameters();

  if (request.password.empty()) return;
  if (request.password != request.confirmation) {
    throw Failure(Code::PasswordNotConfirmed, "Password confirmation does not match");
  }
  checkPasswordStrength(request.password);
}

void createUser(const Log& log, Connection& db, const UserRequest& request) {
  UserRecord user{.nm = userNameDigest(request.name), .pswd = passwordDigest(request.password), .rol = request.role};

  bool error = false;
  const UserRecord namesake = selectUserByName(db, error, user.nm);
  if (error) throw dataFailure(db, "Unable to get user (username: {})", request.name);
  if (namesake.id != 0) throw Failure(Code::UserNameTaken, "User already existed (username: {})", request.name);

  user.enm = encryptString(request.name, getAesKeyK1(), getAesIvK1(), log, error);
  if (error) throw Failure("Unable to encrypt username (username: {})", request.name);
  insertUser(db, error, user);
  if (error) throw dataFailure(db, "Unable to insert user (username: {})", request.name);
}

void changeUser(const Log& log, Connection& db, const UserRequest& request) {
  const UserRecord user = requireManagedUser(db, request.id);
  if (decryptUserName(log, user) != request.name) throw invalidRequestParameters();  // a name never changes

  inTransaction(log, db, [&] {
    bool error = false;
    if (!request.password.empty() && !matchesDigest(request.password, user.pswd)) {
      updateUserPasswordById(db, error, user.id, passwordDigest(request.password));
      if (error) throw dataFailure(db, "Unable to update user password (user id: {})", user.id);
    }
    if (request.role != user.rol) {
      updateUserRole(db, error, user.id, request.role);
      if (error) throw dataFailure(db, "Unable to update user role (user id: {})", user.id);
    }
  });
}

}  // namespace

QVX_NATIVE(jstring, encodePassword)(JNIEnv* env, jobject, jstring password) {
  if (!password) return nullptr;
  return computeText(env, [&] { return passwordDigest(readText(env, password)); });
}

QVX_NATIVE(jboolean, validatePassword)(JNIEnv* env, jobject, jstring password, jstring encodedPassword) {
  if (anyNull(password, encodedPassword)) return JNI_FALSE;
  return computeBoolean([&] { return matchesDigest(readText(env, password), readText(env, encodedPassword)); });
}

QVX_NATIVE(jobject, getUser)(JNIEnv* env, jobject, jstring nameArg) {
  return answerObject(env, [&](const Call& call) {
    const std::string name = readText(env, nameArg);
    if (name.empty()) throw invalidRequestParameters();

    Connection db = openData(Access::ReadOnly);
    const UserRecord user = findUser(db, name);
    if (user.id == 0) throw Failure("User not found (username: {})", name);
    db.close();

    const auto binding = prepare(call, prepareUser, "Unable to prepare user");
    return establishUser(call, user, binding).orFail("Unable to establish user");
  });
}

QVX_NATIVE(jobject, getUserJSList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareUserJS, "Unable to prepare user js");
    JavaList list(env, arrayList, "Fail to establish user js list");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto users = selectNonAdminUsers(db, error);
    if (error) throw dataFailure(db, "Unable to get all users");
    db.close();

    for (const UserRecord& user : users) {
      const std::string name = decryptString(user.enm, getAesKeyK1(), getAesIvK1(), call.log, error);
      if (error) throw Failure("Unable to decrypt username");
      list.add(newObject(env, binding, {user.id, name, user.rol}), "Unable to establish user js",
               "Fail to add user js to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jint, changeUserCredential)
(JNIEnv* env, jobject, jstring nameArg, jstring currentPasswordArg, jstring newPasswordArg, jstring confirmationArg) {
  return answerCode(env, [&](const Call&) {
    const std::string name = readText(env, nameArg);
    const std::string currentPassword = readText(env, currentPasswordArg);
    const std::string newPassword = readText(env, newPasswordArg);
    const std::string confirmation = readText(env, confirmationArg);
    if (anyEmpty(name, currentPassword, newPassword, confirmation)) throw invalidRequestParameters();
    if (newPassword != confirmation) {
      throw Failure(Code::NewPasswordNotConfirmed, "New password confirmation does not match");
    }
    if (newPassword == currentPassword) {
      throw Failure(Code::NewPasswordUnchanged, "New password equals to current password");
    }
    checkPasswordStrength(newPassword);

    Connection db = openData(Access::ReadWrite);
    UserRecord user = requireUser(db, name);
    if (!matchesDigest(currentPassword, user.pswd)) {
      throw Failure(Code::WrongPassword, "Current password is not correct");
    }

    user.pswd = passwordDigest(newPassword);
    bool error = false;
    updateUserPasswordByName(db, error, user);
    if (error) throw dataFailure(db, "Unable to update user password");
    return Code::Ok;
  });
}

QVX_NATIVE(jint, resetAdminPasswordToDefault)(JNIEnv* env, jobject) {
  return answerCode(env, [&](const Call&) {
    Connection db = openData(Access::ReadWrite);
    UserRecord admin = requireUser(db, adminUserName);

    admin.pswd = passwordDigest(defaultAdminPassword);
    bool error = false;
    updateUserPasswordByName(db, error, admin);
    if (error) throw dataFailure(db, "Unable to reset admin password to default");
    return Code::Ok;
  });
}

QVX_NATIVE(jint, saveUser)
(JNIEnv* env, jobject, jint id, jstring name, jstring password, jstring confirmation, jint role) {
  return answerCode(env, [&](const Call& call) {
    if (id < 0 || anyNull(name, password, confirmation) || role < 1) throw invalidRequestParameters();
    const UserRequest request{id, readText(env, name), readText(env, password), readText(env, confirmation), role};
    checkRequest(request);

    Connection db = openData(Access::ReadWrite);
    if (id == 0) {
      createUser(call.log, db, request);
    } else {
      changeUser(call.log, db, request);
    }
    writeLog(call.log, "User saved successfully (username: {})", request.name);
    return Code::Ok;
  });
}

QVX_NATIVE(jint, deleteUser)(JNIEnv* env, jobject, jint id) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1) throw invalidRequestParameters();

    Connection db = openData(Access::ReadWrite);
    const std::string name = decryptUserName(call.log, requireManagedUser(db, id));
    bool error = false;
    deleteUserById(db, error, id);
    if (error) throw dataFailure(db, "Unable to delete user (id: {})", id);

    writeLog(call.log, "User deleted successfully (username: {}, id: {})", name, id);
    return Code::Ok;
  });
}

}  // namespace qvx
