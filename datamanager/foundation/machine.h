#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvx {

/// The server's identity. Empty when it cannot be read; asked for again until it can, and then kept.
std::string getServerUuid();

/// The same, for work that cannot go on without it.
std::string requireServerUuid();

struct ProcessCheckResult {
  static constexpr int32_t NotRunning = 0;
  static constexpr int32_t Running = 1;
  static constexpr int32_t CheckFailed = 2;

  int32_t code = NotRunning;
  std::vector<int32_t> pids;  ///< once for each argument that names the jar
};

/// The Java processes that were started from the product's jar.
ProcessCheckResult findMainServiceProcesses();

/// How many of a command line's space-separated pieces are, from end to end, torvane-quarvex-[0-9]\.[0-9\.]+.*\.jar
size_t countMainServiceJars(std::string_view commandLine);

}  // namespace qvx
