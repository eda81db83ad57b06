#include "datamanager/vantrel/shared_steps.h"

#include "common/jni/values.h"
#include "common/text.h"

namespace qvx {

std::string requireText(JNIEnv* env, jstring text) {
  std::string copy = readText(env, text);
  if (copy.empty()) throw invalidParameters();
  return copy;
}

VantrelInfoRecord findAccountRecord(Connection& db) {
  bool error = false;
  VantrelInfoRecord record = selectVantrelInfo(db, error, vantrelAccountInfoId);
  if (error) throw dataFailure(db, "Unable to get vantrel info (account)");
  return record;
}

VantrelAccountInfo requireAccount(const Log& log, Connection& db) {
  const VantrelInfoRecord record = findAccountRecord(db);
  if (record.id == 0) throw Failure("Vantrel account not found");
  VantrelAccountInfo account = parseVantrelAccount(log, record);
  if (anyEmpty(account.username, account.password)) throw Failure("Invalid vantrel account");
  return account;
}

void recordDevice(Connection& db, const VantrelDeviceRecord& device) {
  bool error = false;
  const VantrelDeviceRecord stored = selectVantrelDevice(db, error, device.sn, device.mod);
  if (error) throw dataFailure(db, "Unable to get vantrel device (model: {}, sn: {})", device.mod, device.sn);

  if (stored.sn.empty()) {
    insertVantrelDevice(db, error, device);
    if (error) throw dataFailure(db, "Unable to insert vantrel device (model: {}, sn: {})", device.mod, device.sn);
  } else if (!stored.lkd) {
    updateVantrelDevice(db, error, device);
    if (error) throw dataFailure(db, "Unable to update vantrel device (model: {}, sn: {})", device.mod, device.sn);
  }
}

}  // namespace qvx
