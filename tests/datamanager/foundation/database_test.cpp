#include "datamanager/foundation/database.h"

#include "datamanager/foundation/schema.h"
#include "datamanager/foundation/statement.h"
#include "datamanager/foundation/transaction.h"
#include "tests/support/unit_support.h"

namespace qvx {
namespace {

struct DatabaseTest : testing::Test {
  ScratchFolder folder;
  Connection db{folder / "test.dat", Access::Create, "Unable to open"};
  bool error = false;

  DatabaseTest() {
    executeAll(db, error, {"CREATE TABLE t (n INTEGER, s TEXT)", "CREATE TABLE u (n)", "CREATE INDEX i ON t (n)"});
  }
};

TEST_F(DatabaseTest, ProbesCompareNamesExactly) {
  EXPECT_TRUE(tableExists(db, error, "t") && columnExists(db, error, "t", "s") && indexExists(db, error, "t", "i"));
  EXPECT_FALSE(tableExists(db, error, "i"));
  EXPECT_FALSE(columnExists(db, error, "t", "S"));
  EXPECT_FALSE(indexExists(db, error, "u", "i"));
  EXPECT_FALSE(error);
}

TEST_F(DatabaseTest, SecondRowOfALookUpIsAnErrorThatStays) {
  execute(db, error, "INSERT INTO t (n) VALUES (?), (?)", {4, 5});
  EXPECT_EQ(selectInt(db, error, "SELECT n FROM t", {}), 4);
  EXPECT_TRUE(error);
  EXPECT_TRUE(execute(db, error, "DELETE FROM t"));
  EXPECT_TRUE(error);
}

TEST_F(DatabaseTest, EmptyTextIsNotBoundAsNull) {
  EXPECT_EQ(selectInt(db, error, "SELECT ? = ''", {std::string_view()}), 1);
}

// The undo must not run once SQLite has rolled back by itself: other writers may have been given the same ids.
TEST_F(DatabaseTest, UndoRunsOnlyWhileTheTransactionIsOpenAndTheCauseIsRaised) {
  const struct {
    bool rolledBackBySqlite;
    std::vector<std::string> messages;
  } cases[] = {
      {false, {"cause", "undo"}},
      {true, {"cause", "Unable to rollback transaction: cannot rollback - no transaction is active"}},
  };
  for (const auto& [rolledBackBySqlite, messages] : cases) {
    const std::string logPath = folder / (rolledBackBySqlite ? "rolled-back.log" : "open.log");
    {
      std::error_code ignored;
      const Log log{openFile(logPath, "a", ignored)};
      const auto work = [&] {
        execute(db, error, "INSERT INTO t (n) VALUES (1)");
        if (rolledBackBySqlite) rollbackTransaction(db, error);  // as SQLite does on its own when the disk is full
        throw Failure("cause");
      };
      EXPECT_EQ(failureOf([&] { inTransaction(log, db, work, [&] { writeLog(log, "undo"); }); }), "cause");
    }
    EXPECT_EQ(messagesOf(readTextFile(logPath)), messages);
    EXPECT_EQ(selectInt(db, error, "SELECT count(*) FROM t", {}), 0);
  }
  EXPECT_FALSE(error);
}

}  // namespace
}  // namespace qvx
