#include "datamanager/foundation/machine.h"

#include <gtest/gtest.h>

namespace qvx {
namespace {

TEST(Machine, JarMustMatchAWholePieceOfTheCommandLine) {
  for (const auto& [commandLine, jars] : {
           std::pair("java -jar torvane-quarvex-2.3.1.jar", 1U),
           {"java  -jar  \ttorvane-quarvex-1.2-beta.jar\r\n", 1U},
           {"torvane-quarvex-1...jar torvane-quarvex-1.0.jar", 2U},
           {"torvane-quarvex-1.jar torvane-quarvex-1..jar torvane-quarvex-.jar torvane-quarvex-12.3.jar", 0U},
           {R"(C:\srv\torvane-quarvex-2.3.1.jar "torvane-quarvex-2.3.1.jar" torvane-quarvex-2.3.jar.old)", 0U},
           {"torvane-quarvex-2.3\nx.jar", 0U},
       }) {
    EXPECT_EQ(countMainServiceJars(commandLine), jars) << commandLine;
  }
  EXPECT_EQ(countMainServiceJars("torvane-quarvex-1." + std::string(300'000, '1') + ".jar"), 1U);
}

TEST(Machine, UuidHasItsFormAndStays) {
  const std::string uuid = getServerUuid();
  std::string shape = uuid;
  for (char& c : shape) c = std::isxdigit(c) ? 'x' : c;
  EXPECT_EQ(shape, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
  EXPECT_EQ(getServerUuid(), uuid);
}

TEST(Machine, ProcessesCanBeQueried) {
  EXPECT_NE(findMainServiceProcesses().code, ProcessCheckResult::CheckFailed);
}

}  // namespace
}  // namespace qvx
