#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "common/log.h"

/// The folder that the host names at start-up. Each library has its own, and all of this is safe on any thread.
///
/// The two database paths and the log folder are fixed at their first use and stay when the host names another folder.
/// Every other path follows the current one.
namespace qvx {

inline constexpr std::string_view tmpFolderName = "tmp";

/// Empty until it is set.
std::string dataDirectory();
void setDataDirectory(std::string path);

/// Empty while there is no data folder.
std::string inDataDirectory(std::string_view relativePath);
std::string getDataFilePath();
std::string getVantrelDataFilePath();

/// Opens logs/<prefix><local date>.log for appending. When it cannot, `error` says why and the answer is standard
/// output.
Log openDailyLogFile(std::string_view prefix, std::error_code& error);

/// Both create what is missing and say so on standard output. True when the folder exists at the end.
bool createDataSubdirectories(std::string_view relativePath);
bool createTmpDirectory();

}  // namespace qvx
