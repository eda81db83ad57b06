#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Questions about the machine. Each call asks the system anew, and may run on any thread.
namespace qvx::platform {

struct Process {
  int32_t id = 0;
  std::string commandLine;  ///< with spaces between the arguments; empty when it cannot be read
};

/// In the 8-4-4-4-12 form, and the same for every user. Empty when it cannot be read.
std::string queryMachineUuid();

/// The processes named java or javaw; the system may leave out those whose command line does not mention the product.
/// Nothing when the system cannot be asked.
std::optional<std::vector<Process>> queryJavaProcesses();

}  // namespace qvx::platform
