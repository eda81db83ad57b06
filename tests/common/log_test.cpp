#include "common/log.h"

#include <map>
#include <thread>

#include "tests/support/unit_support.h"

namespace qvx {
namespace {

TEST(Log, ConcurrentCallsNeitherLoseNorTearALine) {
  const ScratchFolder folder;
  constexpr int calls = 200;
  std::map<std::string, int> expected;
  {
    std::vector<std::jthread> threads;
    for (char letter = 'a'; letter <= 'h'; ++letter) {
      const std::string message(5000, letter);  // more than the C library buffers
      expected[message] = calls;
      threads.emplace_back([&folder, message] {
        std::error_code ignored;
        for (int call = 0; call < calls; ++call) writeLog(Log(openFile(folder / "log", "a", ignored)), "{}", message);
      });
    }
  }

  std::map<std::string, int> found;
  for (const std::string& message : messagesOf(readTextFile(folder / "log"))) ++found[message];
  EXPECT_TRUE(found == expected);
}

}  // namespace
}  // namespace qvx
