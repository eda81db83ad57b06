// The native half of SqlSpy. It shares the process's SQLite with the library under test, and so sees its statements.

#include <jni.h>
#include <sqlite3.h>

namespace {

JavaVM* jvm = nullptr;
jclass spyClass = nullptr;
jmethodID onStatement = nullptr;

int trace(unsigned /*event*/, void* /*context*/, void* /*statement*/, void* sql) {
  void* threadEnv = nullptr;
  if (jvm->GetEnv(&threadEnv, JNI_VERSION_1_8) != JNI_OK) return 0;
  auto* env = static_cast<JNIEnv*>(threadEnv);
  if (env->ExceptionCheck()) return 0;

  jstring text = env->NewStringUTF(static_cast<const char*>(sql));
  env->CallStaticVoidMethod(spyClass, onStatement, text);
  env->ExceptionCheck();  // what the listener throws stays pending, and fails the test
  env->DeleteLocalRef(text);
  return 0;
}

int watchConnection(sqlite3* db, char** /*message*/, const sqlite3_api_routines* /*api*/) {
  return sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace, nullptr);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_support_SqlSpy_watch(JNIEnv* env, jclass type, jboolean on) {
  if (!spyClass) {
    env->GetJavaVM(&jvm);
    spyClass = static_cast<jclass>(env->NewGlobalRef(type));
    onStatement = env->GetStaticMethodID(type, "onStatement", "(Ljava/lang/String;)V");
  }
  const auto entryPoint = reinterpret_cast<void (*)()>(watchConnection);
  on ? sqlite3_auto_extension(entryPoint) : sqlite3_cancel_auto_extension(entryPoint);
}
