// Loads the real DLLs and calls their entry points, in the place of a JVM.

#include <jni.h>
#include <objbase.h>
#include <windows.h>

#include <regex>

#include "common/crypto.h"
#include "common/local_command.h"
#include "datamanager/foundation/machine.h"
#include "datamanager/foundation/statement.h"
#include "tests/support/unit_support.h"

namespace qvx {
namespace {

/// Just enough of a JVM for the methods that take texts and answer numbers. A String is its own characters.
class FakeJvm {
 public:
  FakeJvm() {
    functions_.EnsureLocalCapacity = ensureLocalCapacity;
    functions_.ExceptionCheck = exceptionCheck;
    functions_.GetStringUTFChars = getStringUtfChars;
    functions_.ReleaseStringUTFChars = releaseStringUtfChars;
  }

  JNIEnv* env() { return &env_; }

 private:
  static jint JNICALL ensureLocalCapacity(JNIEnv*, jint) { return JNI_OK; }
  static jboolean JNICALL exceptionCheck(JNIEnv*) { return JNI_FALSE; }
  static const char* JNICALL getStringUtfChars(JNIEnv*, jstring text, jboolean*) {
    return reinterpret_cast<const char*>(text);
  }
  static void JNICALL releaseStringUtfChars(JNIEnv*, jstring, const char*) {}

  JNINativeInterface_ functions_{};
  JNIEnv env_{&functions_};
};

class Library {
 public:
  Library(const char* file, std::string className) : module_(LoadLibraryA(file)), className_(std::move(className)) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { FreeLibrary(module_); }

  /// As __stdcall and under the plain name, which is how a JVM finds it.
  template <typename Answer = jint, typename... Args>
  Answer call(const std::string& method, Args... arguments) {
    const FARPROC address = GetProcAddress(module_, ("Java_zq_ordanne_" + className_ + "_" + method).c_str());
    if (!address) throw std::runtime_error("no entry point for " + method);
    using Entry = Answer(__stdcall*)(JNIEnv*, jobject, Args...);
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(address))(jvm_.env(), nullptr, arguments...);
  }

 private:
  HMODULE module_;
  std::string className_;
  FakeJvm jvm_;
};

std::string readLog(const ScratchFolder& folder, const std::string& prefix) {
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator(toNativePath(folder / "logs"))) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, std::regex(prefix + R"(\d{8}\.log)"))) text += readTextFile(folder / ("logs/" + name));
  }
  return std::regex_replace(text, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d )"), "");
}

TEST(Dll, ServerWorksInAFolderThatIsNotAsciiAndUnloads) {
  const ScratchFolder folder;
  {
    Library server("qvxdtm-x86.dll", "quarvexserver_manager_QuarvexDataManager");
    ASSERT_TRUE(server.call<jboolean>("initialize", folder.path.c_str()));
    const std::string startUp = readLog(folder, "system-");
    EXPECT_TRUE(startUp.starts_with("Server UUID: " + getServerUuid() + "\nUser initialized successfully\n"))
        << startUp;

    EXPECT_EQ(server.call("saveUser", 0, "maria", "winter2026", "winter2026", 2), 0);
    EXPECT_EQ(server.call("saveUser", 0, "maria", "winter2026", "winter2026", 2),
              1029);  // an exception, inside the DLL

    // Line ends and Ctrl-Z would not survive a copy in text mode.
    const std::string content = "a\nb\r\n\x1A z";
    std::error_code ignored;
    std::fputs(content.c_str(), openFile(folder / "tmp/\xC3\xA9", "wb", ignored).get());
    EXPECT_EQ(server.call("uploadFile", 1, "a.txt", "\xC3\xA9", ""), 0);
    EXPECT_EQ(std::filesystem::file_size(toNativePath(folder / ("upload/1/1/1/" + sha256Hex("a.txt")))),
              content.size());
    EXPECT_FALSE(pathExists(folder / "tmp/\xC3\xA9"));
    EXPECT_EQ(server.call("deleteFile", 1), 0);
    EXPECT_FALSE(pathExists(folder / "upload/1/1"));

    EXPECT_EQ(readLog(folder, "system-").substr(startUp.size()),
              "User saved successfully (username: maria)\nError: User already existed (username: maria)\n"
              "Upload file successfully (name: a.txt)\nFile deleted successfully (name: a.txt)\n");
  }
  EXPECT_EQ(GetModuleHandleA("qvxdtm-x86.dll"), nullptr);

  Connection db(folder / "qvx.dat", Access::ReadOnly, "Unable to open");
  bool error = false;
  EXPECT_EQ(selectInt(db, error, "SELECT count(*) FROM usr", {}), 2);
}

TEST(Dll, LauncherWritesItsCommandAndUnloads) {
  const ScratchFolder folder;
  {
    Library launcher("qvxldtm-x86.dll", "quarvexserverlauncher_manager_QuarvexLauncherDataManager");
    ASSERT_EQ(launcher.call("initialize", folder.path.c_str()), 0);
    EXPECT_EQ(launcher.call("executeLocalCommand", "SHUTDOWN_SERVICE", "batch"), 0);
    EXPECT_EQ(launcher.call("executeLocalCommand", "OTHER", "batch"), 1001);
  }
  EXPECT_EQ(GetModuleHandleA("qvxldtm-x86.dll"), nullptr);
  EXPECT_EQ(readLog(folder, "system-launcher-"), "Data initialized\nError: Invalid parameters\n");
  EXPECT_EQ(readLocalCommandDocument(folder / "qvx.lcmd", LocalCommandKind::Command, standardOutput).bid, "batch");
}

TEST(Wmi, ThreadInAnotherApartmentFailsWithItsLineButKeepsTheStoredUuid) {
  const std::string uuid = getServerUuid();
  ASSERT_FALSE(uuid.empty());
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);

  testing::internal::CaptureStdout();
  EXPECT_EQ(getServerUuid(), uuid);  // COM is not asked again: here it would refuse
  EXPECT_EQ(findMainServiceProcesses().code, ProcessCheckResult::CheckFailed);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to initialize COM library. Error code = 0x80010106\n");
  CoUninitialize();
}

}  // namespace
}  // namespace qvx
