#include "common/local_command.h"

#include "tests/support/unit_support.h"

namespace qvx {
namespace {

// The format itself is checked against the JDK in LocalCommandTest. This is what must hold on every system.
TEST(LocalCommandFile, IsRewrittenAndReadBackAsItsKind) {
  const ScratchFolder folder;
  const std::string path = folder / "qvx.lcmd";
  bool error = false;
  writeLocalCommandDocument(path, {{"bid", std::string(500, 'x')}, {"cmd", "OLD"}, {"ts", "1"}}, standardOutput, error);
  writeLocalCommandDocument(path, {{"bid", "b\"1\n"}, {"cmd", "NEW"}, {"ts", "2"}}, standardOutput, error);

  const LocalCommandDocument command = readLocalCommandDocument(path, LocalCommandKind::Command, standardOutput);
  EXPECT_FALSE(error);
  EXPECT_EQ(command.bid + command.cmd + command.ts, "b\"1\nNEW2");
  EXPECT_EQ(failureOf([&] { readLocalCommandDocument(path, LocalCommandKind::Response, standardOutput); }),
            "Unable to find status of local command response");
}

}  // namespace
}  // namespace qvx
