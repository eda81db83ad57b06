#include "common/text.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"
#include "datamanager/vantrel/documents.h"
#include "datamanager/vantrel/model/vantrel_models.h"
#include "datamanager/vantrel/shared_steps.h"

namespace qvx {
namespace {

constexpr const char* accountValid = "1";
constexpr const char* accountInvalid = "0";

VantrelInfoRecord findValidityRecord(Connection& db) {
  bool error = false;
  VantrelInfoRecord record = selectVantrelInfo(db, error, vantrelAccountValidityInfoId);
  if (error) throw dataFailure(db, "Unable to get vantrel info (account validity)");
  return record;
}

void writeInfo(Connection& db, const VantrelInfoRecord& info, bool exists, std::string_view insertFailure,
               std::string_view updateFailure) {
  bool error = false;
  if (exists) {
    updateVantrelInfo(db, error, info);
  } else {
    insertVantrelInfo(db, error, info);
  }
  if (error) throw dataFailure(db, "{}", exists ? updateFailure : insertFailure);
}

}  // namespace

QVX_NATIVE(jstring, getRequestingVantrelAccountVerificationData)
(JNIEnv* env, jobject, jstring username, jstring password) {
  return answerText(env, [&](const Call& call) {
    const VantrelAccountInfo account{requireText(env, username), requireText(env, password)};
    return encryptForVantrel(call.log, writeVantrelAccountVerificationDocument(account),
                             "Unable to encrypt vantrl account");
  });
}

QVX_NATIVE(jint, saveVantrelAccount)(JNIEnv* env, jobject, jstring username, jstring password) {
  return answerCode(env, [&](const Call& call) {
    const VantrelAccountInfo account{requireText(env, username), requireText(env, password)};

    Connection db = openVantrelData(Access::ReadWrite);
    const std::string encrypted =
        encryptForVantrel(call.log, writeVantrelAccountDocument(account), "Unable to encrypt vantrl account");
    const bool hasAccount = findAccountRecord(db).id != 0;
    const bool hasValidity = findValidityRecord(db).id != 0;

    inTransaction(call.log, db, [&] {
      writeInfo(db, {vantrelAccountInfoId, encrypted}, hasAccount, "Unable to insert vantrel info (account)",
                "Unable to update vantrel info (account)");
      writeInfo(db, {vantrelAccountValidityInfoId, accountValid}, hasValidity,
                "Unable to insert vantrel info (account validity)", "Unable to update vantrel info (account validity)");
    });

    writeLog(call.log, "Vantrel Intelligence account saved");
    return Code::Ok;
  });
}

QVX_NATIVE(jobject, getVantrelAccount)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto binding = prepare(call, prepareVantrelAccount, "Unable to prepare vantrel account");

    Connection db = openVantrelData(Access::ReadWrite);
    const VantrelInfoRecord record = findAccountRecord(db);
    const bool valid = findValidityRecord(db).val == accountValid;
    db.close();

    const VantrelAccountInfo account = record.id == 0 ? VantrelAccountInfo{} : parseVantrelAccount(call.log, record);
    const bool configured = !anyEmpty(account.username, account.password);
    return newObject(env, binding, {configured ? account.username : "", configured, valid})
        .orFail("Unable to establish vantrel account");
  });
}

QVX_NATIVE(jint, setVantrelAccountInvalid)(JNIEnv* env, jobject) {
  return answerCode(env, [&](const Call& call) {
    Connection db = openVantrelData(Access::ReadWrite);
    if (findValidityRecord(db).id == 0) throw Failure("Account validity vantrel info doesn't exist");
    bool error = false;
    updateVantrelInfo(db, error, {vantrelAccountValidityInfoId, accountInvalid});
    if (error) throw dataFailure(db, "Unable to set invalid for account validity vantrel info");

    writeLog(call.log, "Account validity vantrel info has been set to invalid");
    return Code::Ok;
  });
}

}  // namespace qvx
