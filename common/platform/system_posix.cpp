#include <fcntl.h>
#include <unistd.h>

#include "common/platform/system.h"

namespace qvx::platform {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

void startFlushToDisk(std::FILE* file) {
  sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool flushToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

void flushDirectoryToDisk(const std::filesystem::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

std::optional<std::tm> localTime(int64_t seconds) {
  const auto instant = static_cast<std::time_t>(seconds);
  std::tm time{};
  if (!localtime_r(&instant, &time)) return std::nullopt;
  return time;
}

}  // namespace qvx::platform
