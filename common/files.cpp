#include "common/files.h"

#include <array>
#include <cerrno>
#include <vector>

#include "common/platform/system.h"
#include "common/unicode.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

/// For use right after a call of the C library has failed, so it never answers "no error".
std::error_code lastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

fs::file_type ownType(std::string_view path) {
  std::error_code ignored;
  return fs::symlink_status(toNativePath(path), ignored).type();
}

}  // namespace

fs::path toNativePath(std::string_view path) {
  return withoutNulAndLoneSurrogates(toUtf16(path));
}

OpenFile openFile(std::string_view path, const char* mode, std::error_code& error) {
  const fs::path nativePath = toNativePath(path);
  OpenFile file(platform::openFile(nativePath, mode));
  if (!file) error = lastError();
  return file;
}

bool pathExists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(toNativePath(path), ignored);
}

bool isDirectory(std::string_view path) {
  std::error_code ignored;
  return fs::is_directory(toNativePath(path), ignored);
}

bool isRegularFile(std::string_view path) {
  return ownType(path) == fs::file_type::regular;
}

std::error_code createDirectory(std::string_view path) {
  std::error_code error;
  fs::create_directory(toNativePath(path), error);
  return error;
}

bool removeDirectory(std::string_view path) {
  return ownType(path) == fs::file_type::directory && removeFile(path);
}

bool removeFile(std::string_view path) {
  std::error_code ignored;
  return fs::remove(toNativePath(path), ignored);
}

std::string readTextFile(std::string_view path) {
  std::error_code ignored;
  const OpenFile file = openFile(path, "r", ignored);
  if (!file) return {};

  std::string text;
  std::array<char, 4096> chunk{};
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) text.append(chunk.data(), count);
  return text;
}

std::error_code writeTextFile(std::string_view path, std::string_view text) {
  std::error_code error;
  OpenFile file = openFile(path, "w", error);
  if (!file) return error;
  if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) return lastError();
  if (std::fclose(file.release()) != 0) return lastError();
  return {};
}

bool copyFileToDisk(std::string_view from, std::string_view to) {
  std::error_code ignored;
  const OpenFile source = openFile(from, "rb", ignored);
  if (!source) return false;
  OpenFile copy = openFile(to, "wb", ignored);
  if (!copy) return false;

  constexpr size_t chunkSize = size_t{1024} * 1024;
  std::vector<char> chunk(chunkSize);
  static_cast<void>(std::setvbuf(copy.get(), nullptr, _IONBF, 0));  // a buffer would only cut each chunk in two
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), source.get())) {
    if (std::fwrite(chunk.data(), 1, count, copy.get()) != count) return false;
    platform::startFlushToDisk(copy.get());
  }
  return !std::ferror(source.get()) && platform::flushToDisk(copy.get()) && std::fclose(copy.release()) == 0;
}

void flushDirectoryToDisk(std::string_view path) {
  platform::flushDirectoryToDisk(toNativePath(path));
}

}  // namespace qvx
