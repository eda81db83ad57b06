#include "datamanager/foundation/transaction.h"

#include "datamanager/foundation/statement.h"

namespace qvx {

void beginTransaction(Connection& db, bool& error) {
  execute(db, error, "BEGIN TRANSACTION;");
}

void commitTransaction(Connection& db, bool& error) {
  execute(db, error, "COMMIT;");
}

void rollbackTransaction(Connection& db, bool& error) {
  execute(db, error, "ROLLBACK;");
}

void inTransaction(const Log& log, Connection& db, const std::function<void()>& work,
                   const std::function<void()>& undo) {
  try {
    bool error = false;
    beginTransaction(db, error);
    if (error) throw dataFailure(db, "Unable to begin transaction");
    work();
    commitTransaction(db, error);
    if (error) throw dataFailure(db, "Unable to commit transaction");
  } catch (const std::exception& failure) {
    writeLog(log, "{}", failure.what());
    if (undo && db.inTransaction()) undo();
    bool error = false;
    rollbackTransaction(db, error);
    if (error) writeLog(log, "Unable to rollback transaction: {}", db.message());
    throw;
  }
}

}  // namespace qvx
