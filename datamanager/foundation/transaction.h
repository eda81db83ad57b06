#pragma once

#include <functional>

#include "common/log.h"
#include "datamanager/foundation/database.h"

namespace qvx {

void beginTransaction(Connection& db, bool& error);
void commitTransaction(Connection& db, bool& error);
void rollbackTransaction(Connection& db, bool& error);

/// Runs `work` and commits it. A failure from the begin to the commit is logged bare, rolled back and raised again, so
/// that the method's frame logs it a second time.
///
/// What `work` has read cannot change before the commit: from its first read on, no other connection can commit. So a
/// check that must still hold at the commit is made, or made again, inside.
///
/// `undo` takes back what `work` did outside the database. It runs before the roll-back, while other writers are still
/// locked out and cannot be given the same ids. When SQLite has rolled back by itself, as it may on a full disk, they
/// may have them already, so `undo` does not run: what it would take back may be theirs by now, and what is only left
/// over is overwritten when the ids are given out again.
void inTransaction(const Log& log, Connection& db, const std::function<void()>& work,
                   const std::function<void()>& undo = {});

}  // namespace qvx
