#include "common/data_folder.h"

#include "common/clock.h"
#include "common/files.h"
#include "common/process_text.h"
#include "common/text.h"

namespace qvx {
namespace {

ProcessText storedDataDirectory;
ProcessText cachedDataPath;
ProcessText cachedVantrelDataPath;
ProcessText cachedLogFolder;

std::error_code ensureDirectory(const std::string& path, std::string_view whenMissing, std::string_view whenFailed) {
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (isDirectory(path)) return {};

  writeLog(standardOutput, "{}", whenMissing);
  const std::error_code error = createDirectory(path);
  if (error) writeLog(standardOutput, "{}", whenFailed);
  return error;
}

}  // namespace

std::string dataDirectory() {
  return storedDataDirectory.get();
}

void setDataDirectory(std::string path) {
  storedDataDirectory.set(std::move(path));
}

std::string inDataDirectory(std::string_view relativePath) {
  const std::string folder = dataDirectory();
  return folder.empty() ? "" : fmt::format("{}/{}", folder, relativePath);
}

std::string getDataFilePath() {
  return cachedDataPath.getOrFill([] { return inDataDirectory("qvx.dat"); });
}

std::string getVantrelDataFilePath() {
  return cachedVantrelDataPath.getOrFill([] { return inDataDirectory("qvxvi.dat"); });
}

Log openDailyLogFile(std::string_view prefix, std::error_code& error) {
  const std::string folder = cachedLogFolder.getOrFill([] { return inDataDirectory("logs"); });
  error = ensureDirectory(folder, "Log dir does not exist", "Unable to create log dir");
  if (error) return {};
  OpenFile file =
      openFile(fmt::format("{}/{}{}.log", folder, prefix, formatLocalTime(nowMillis(), "%Y%m%d")), "a", error);
  return file ? Log(std::move(file)) : Log();
}

bool createDataSubdirectories(std::string_view relativePath) {
  std::string path;
  for (const std::string& level : splitString(relativePath, '/')) {
    path += path.empty() ? level : '/' + level;
    const std::error_code error =
        ensureDirectory(inDataDirectory(path), fmt::format("Directory {} does not exist", path),
                        fmt::format("Unable to create directory {}", path));
    if (error) return false;
  }
  return true;
}

bool createTmpDirectory() {
  return !ensureDirectory(inDataDirectory(tmpFolderName), "tmp dir does not exist", "Unable to create tmp dir");
}

}  // namespace qvx
