#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "common/platform/machine.h"

namespace qvx::platform {
namespace {

namespace fs = std::filesystem;

/// Empty when the file cannot be read, as when its process has just ended.
std::string readSystemFile(const fs::path& path) {
  std::ifstream file(path);
  std::string content;
  for (char c = 0; file.get(c);) content += c;
  if (content.ends_with('\n')) content.pop_back();
  return content;
}

}  // namespace

std::string queryMachineUuid() {
  // The firmware's UUID comes last because only root can read it: the identity would change with the user.
  for (const char* source : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/sys/class/dmi/id/product_uuid"}) {
    std::string id = readSystemFile(source);
    std::erase(id, '-');
    if (id.size() != 32 || id.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) continue;
    return fmt::format("{}-{}-{}-{}-{}", id.substr(0, 8), id.substr(8, 4), id.substr(12, 4), id.substr(16, 4),
                       id.substr(20));
  }
  return {};
}

std::optional<std::vector<Process>> queryJavaProcesses() {
  std::vector<Process> processes;
  std::error_code error;
  for (fs::directory_iterator entry("/proc", error); entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string folderName = entry->path().filename();
    Process process;
    std::from_chars(folderName.data(), folderName.data() + folderName.size(), process.id);
    if (process.id == 0) continue;

    const std::string name = readSystemFile(entry->path() / "comm");
    if (name != "java" && name != "javaw") continue;

    process.commandLine = readSystemFile(entry->path() / "cmdline");
    std::ranges::replace(process.commandLine, '\0', ' ');
    processes.push_back(std::move(process));
  }
  if (error) return std::nullopt;
  return processes;
}

}  // namespace qvx::platform
