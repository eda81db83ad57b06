#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files.h"
#include "common/profile_code.h"
#include "common/text.h"

namespace qvx {

/// A folder for one test, whose name is not ASCII.
struct ScratchFolder {
  /// As a JVM would give it: the last character, U+1F600, comes as two surrogates of three bytes each.
  const std::string path = testing::TempDir() + generateProfileCode() +
                           " donn\xC3\xA9"
                           "es \xED\xA0\xBD\xED\xB8\x80";

  ScratchFolder() { std::filesystem::create_directory(toNativePath(path)); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(toNativePath(path)); }

  std::string operator/(const std::string& name) const { return path + '/' + name; }
};

/// The lines of a log without their time stamps.
inline std::vector<std::string> messagesOf(std::string_view log) {
  std::vector<std::string> lines = splitString(log, '\n');
  for (std::string& line : lines) line.erase(0, std::size("YYYY/MM/DD hh:mm:ss"));
  return lines;
}

/// The message of what `step` raises, or "no failure".
template <typename Step>
std::string failureOf(const Step& step) {
  try {
    step();
    return "no failure";
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace qvx
