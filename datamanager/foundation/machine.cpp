#include "datamanager/foundation/machine.h"

#include <algorithm>

#include "common/failure.h"
#include "common/platform/machine.h"
#include "common/process_text.h"
#include "common/text.h"

namespace qvx {
namespace {

ProcessText storedServerUuid;

bool isMainServiceJar(std::string piece) {
  constexpr std::string_view prefix = "torvane-quarvex-";
  constexpr std::string_view suffix = ".jar";

  trimInPlace(piece);
  if (!piece.starts_with(prefix) || !piece.ends_with(suffix)) return false;
  const std::string version = piece.substr(prefix.size(), piece.size() - prefix.size() - suffix.size());
  return version.size() >= 3 && isDigit(version[0]) && version[1] == '.' &&
         (isDigit(version[2]) || version[2] == '.') && version.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

std::string getServerUuid() {
  return storedServerUuid.getOrFill(platform::queryMachineUuid);
}

std::string requireServerUuid() {
  std::string uuid = getServerUuid();
  if (uuid.empty()) throw Failure("Unable to get server UUID");
  return uuid;
}

ProcessCheckResult findMainServiceProcesses() {
  const auto processes = platform::queryJavaProcesses();
  if (!processes) return {ProcessCheckResult::CheckFailed, {}};

  std::vector<int32_t> pids;
  for (const auto& [id, commandLine] : *processes) pids.insert(pids.end(), countMainServiceJars(commandLine), id);
  return {pids.empty() ? ProcessCheckResult::NotRunning : ProcessCheckResult::Running, pids};
}

size_t countMainServiceJars(std::string_view commandLine) {
  return static_cast<size_t>(std::ranges::count_if(splitString(commandLine, ' '), isMainServiceJar));
}

}  // namespace qvx
