#include "common/files.h"

#include "common/clock.h"
#include "tests/support/unit_support.h"

namespace qvx {
namespace {

TEST(Files, PathsKeepTheirCharacters) {
  const ScratchFolder folder;
  ASSERT_FALSE(writeTextFile(folder / "\xE6\x95\xB0\xED\xA0\xBD\xED\xB8\x80", "x"));
  const std::filesystem::directory_iterator entry(toNativePath(folder.path));
  EXPECT_EQ(entry->path().filename().u16string(), u"数😀");
}

TEST(Files, NulDoesNotCutAPathShort) {
  const ScratchFolder folder;
  ASSERT_FALSE(writeTextFile(folder / "a", "x"));
  EXPECT_FALSE(pathExists(folder / "a\xC0\x80.txt"));
}

TEST(Files, RemoveDirectoryTakesOnlyAnEmptyFolder) {
  const ScratchFolder folder;
  ASSERT_FALSE(createDirectory(folder / "sub"));
  ASSERT_FALSE(writeTextFile(folder / "sub/file", "x"));
  EXPECT_FALSE(removeDirectory(folder / "sub"));
  EXPECT_FALSE(removeDirectory(folder / "sub/file"));
  EXPECT_TRUE(removeFile(folder / "sub/file"));
  EXPECT_TRUE(removeDirectory(folder / "sub"));
  EXPECT_FALSE(removeDirectory(folder / "sub"));
}

TEST(Clock, FormatsLocalTimeAndSurvivesAnyInstant) {
  // Noon on 15 June 2023 UTC is the 15th or the 16th in every time zone.
  const std::string text = formatTimestamp(1686830407999);
  EXPECT_TRUE(text.starts_with("2023/06/1") && text.ends_with(":07") && text.size() == 19) << text;
  EXPECT_LT(formatTimestamp(INT64_MAX).size(), 32U);
  EXPECT_LT(formatTimestamp(INT64_MIN).size(), 32U);
}

}  // namespace
}  // namespace qvx
