#include <io.h>

#include <cstring>
#include <string>

#include "common/platform/system.h"

namespace qvx::platform {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
  // "N" keeps the file from the processes that the host starts, which could otherwise hold it open against removal.
  const std::wstring wideMode = std::wstring(mode, mode + std::strlen(mode)) + L'N';
  return _wfopen(path.c_str(), wideMode.c_str());
}

void startFlushToDisk(std::FILE* /*file*/) {
  // The cache manager writes behind on its own.
}

bool flushToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

void flushDirectoryToDisk(const std::filesystem::path& /*path*/) {
  // NTFS journals a folder's entries, and flushing a file writes that journal out.
}

std::optional<std::tm> localTime(int64_t seconds) {
  // The C runtime of Windows keeps this answer per thread, and answers null for an instant out of its range.
  const std::tm* time = _localtime64(&seconds);
  if (!time) return std::nullopt;
  return *time;
}

}  // namespace qvx::platform
