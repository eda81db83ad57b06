#include "common/data_folder.h"
#include "common/jni/frame.h"

namespace qvx {

Log openLibraryLog() {
  std::error_code error;
  Log log = openDailyLogFile("system-", error);
  if (error) throw Failure("Unable to init log file (error: {})", error.message());
  return log;
}

}  // namespace qvx
