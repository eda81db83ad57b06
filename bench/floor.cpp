// The least that a call can cost within the design: open the log and the database, run the statements, close both.
// It shares no code with the libraries.

#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "bench_Floor.h"

namespace {

constexpr const char* selectDevice =
    "SELECT id, mod, sn, osnm, osver, oscb, agver, btcap, wfsig, stat, pfid, cksum, ct, ut, ip, ftsp, als "
    "FROM dv WHERE mod = ? AND sn = ?";
constexpr const char* updateDevice =
    "UPDATE dv SET osnm = ?, osver = ?, oscb = ?, agver = ?, btcap = ?, wfsig = ?, stat = ?, ip = ?, ftsp = ?, ut = ? "
    "WHERE id = ?";

/// Answers how many rows it read or changed.
int run(sqlite3* db, const char* sql, std::initializer_list<const char*> values) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  int index = 0;
  for (const char* value : values) sqlite3_bind_text(statement, ++index, value, -1, SQLITE_TRANSIENT);
  int rows = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
  const bool changes = sqlite3_column_count(statement) == 0;
  if (sqlite3_finalize(statement) != SQLITE_OK) return 0;
  return changes ? sqlite3_changes(db) : rows;
}

}  // namespace

JNIEXPORT jint JNICALL Java_bench_Floor_run(JNIEnv* env, jclass, jstring folderArg, jintArray idsArg, jboolean report) {
  const char* folder = env->GetStringUTFChars(folderArg, nullptr);
  const std::string logPath = std::string(folder) + "/logs/floor.log";
  const std::string dataPath = std::string(folder) + "/qvx.dat";
  env->ReleaseStringUTFChars(folderArg, folder);

  // SQLite does not write a row that stays the same.
  static long long updateTime = 1'800'000'000'000;
  jint rows = 0;
  jint* ids = env->GetIntArrayElements(idsArg, nullptr);
  for (jsize i = 0, count = env->GetArrayLength(idsArg); i < count; ++i) {
    const std::string id = std::to_string(ids[i]);
    std::FILE* log = std::fopen(logPath.c_str(), "a");
    sqlite3* db = nullptr;
    sqlite3_open_v2(dataPath.c_str(), &db, report ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    rows += run(db, selectDevice, {"TC52", ("S" + id).c_str()});
    if (report) {
      rows += run(db, "SELECT * FROM pf WHERE id = ?", {"1"});
      rows += run(db, updateDevice,
                  {"Android", "13", "TQ3A", "2.4", "87", "-52", "1", "10.0.0.7", "1",
                   std::to_string(++updateTime).c_str(), id.c_str()});
    }
    sqlite3_close(db);
    std::fclose(log);
  }
  env->ReleaseIntArrayElements(idsArg, ids, JNI_ABORT);
  return rows;
}

JNIEXPORT void JNICALL Java_bench_Floor_trimHeap(JNIEnv*, jclass) {
  malloc_trim(0);
}
