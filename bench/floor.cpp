// The least that a call can cost within the design: open the log and the database, run the statements, close both.
// It shares no code with the libraries.

#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>
#include <unordered_map>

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

struct Paths {
  std::string log;
  std::string data;
};

/// The log file and qvx.dat of a data folder.
Paths pathsIn(JNIEnv* env, jstring folderArg) {
  const char* folder = env->GetStringUTFChars(folderArg, nullptr);
  Paths paths{std::string(folder) + "/logs/floor.log", std::string(folder) + "/qvx.dat"};
  env->ReleaseStringUTFChars(folderArg, folder);
  return paths;
}

constexpr const char* selectDeviceList =
    "SELECT dv.id, dv.mod, dv.sn, dv.osnm, dv.osver, dv.oscb, dv.agver, dv.btcap, dv.wfsig, dv.stat, dv.pfid, "
    "dv.ut, dv.ip, dv.ftsp, pf.nm pfnm, dv.als FROM dv LEFT JOIN pf ON dv.pfid = pf.id ORDER BY dv.id";

const char* textOf(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

/// The name of each device's group: the first membership row read decides, and an unknown group reads as empty.
std::unordered_map<int, std::string> readGroupNames(sqlite3* db) {
  std::unordered_map<int, std::string> nameByGroup;
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "SELECT id, nm, ut FROM gp ORDER BY id", -1, &row, nullptr);
  while (sqlite3_step(row) == SQLITE_ROW) nameByGroup.emplace(sqlite3_column_int(row, 0), textOf(row, 1));
  sqlite3_finalize(row);

  std::unordered_map<int, std::string> nameByDevice;
  sqlite3_prepare_v2(db, "SELECT gpid, did FROM gpdvs", -1, &row, nullptr);
  while (sqlite3_step(row) == SQLITE_ROW) {
    nameByDevice.emplace(sqlite3_column_int(row, 1), nameByGroup[sqlite3_column_int(row, 0)]);
  }
  sqlite3_finalize(row);
  return nameByDevice;
}

/// Each row goes straight from SQLite's buffers into a DeviceJS, with one Java string for each text.
void addDevices(JNIEnv* env, sqlite3* db, jobject list, const std::unordered_map<int, std::string>& nameByDevice) {
  const jclass deviceType = env->FindClass("zq/ordanne/quarvexserver/model/DeviceJS");
  const jmethodID newDevice =
      env->GetMethodID(deviceType, "<init>",
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                       "Ljava/lang/String;IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ZLjava/lang/String;"
                       "Ljava/lang/String;)V");
  const jclass listType = env->GetObjectClass(list);
  const jmethodID add = env->GetMethodID(listType, "add", "(Ljava/lang/Object;)Z");

  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, selectDeviceList, -1, &row, nullptr);
  while (sqlite3_step(row) == SQLITE_ROW) {
    const int id = sqlite3_column_int(row, 0);
    const std::time_t seconds = sqlite3_column_int64(row, 11) / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char updated[32];
    std::strftime(updated, sizeof updated, "%Y/%m/%d %H:%M:%S", &local);
    const auto group = nameByDevice.find(id);
    const char* ip = textOf(row, 12);

    const auto string = [&](const char* text) { return env->NewStringUTF(text); };
    // The constructor takes sn before mod, and the profile name before the time.
    jstring texts[] = {
        string(textOf(row, 2)),
        string(textOf(row, 1)),
        string(textOf(row, 3)),
        string(textOf(row, 4)),
        string(textOf(row, 5)),
        string(textOf(row, 6)),
        string(textOf(row, 14)),
        string(updated),
        string(ip),
        string(textOf(row, 15)),
        string(group == nameByDevice.end() ? "" : group->second.c_str()),
    };
    const jboolean remoteControl = (sqlite3_column_int64(row, 13) & 1) != 0 && *ip != '\0' ? JNI_TRUE : JNI_FALSE;
    const jobject device =
        env->NewObject(deviceType, newDevice, id, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                       sqlite3_column_int(row, 7), sqlite3_column_int(row, 8), sqlite3_column_int(row, 9),
                       sqlite3_column_int(row, 10), texts[6], texts[7], texts[8], remoteControl, texts[9], texts[10]);
    env->CallBooleanMethod(list, add, device);
    env->DeleteLocalRef(device);
    for (const jstring text : texts) env->DeleteLocalRef(text);
  }
  sqlite3_finalize(row);
  env->DeleteLocalRef(listType);
  env->DeleteLocalRef(deviceType);
}

}  // namespace

JNIEXPORT jint JNICALL Java_bench_Floor_run(JNIEnv* env, jclass, jstring folderArg, jintArray idsArg, jboolean report) {
  const Paths paths = pathsIn(env, folderArg);

  // SQLite does not write a row that stays the same.
  static long long updateTime = 1'800'000'000'000;
  jint rows = 0;
  jint* ids = env->GetIntArrayElements(idsArg, nullptr);
  for (jsize i = 0, count = env->GetArrayLength(idsArg); i < count; ++i) {
    const std::string id = std::to_string(ids[i]);
    std::FILE* log = std::fopen(paths.log.c_str(), "a");
    sqlite3* db = nullptr;
    sqlite3_open_v2(paths.data.c_str(), &db, report ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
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

JNIEXPORT jobject JNICALL Java_bench_Floor_listDevices(JNIEnv* env, jclass, jstring folderArg) {
  const Paths paths = pathsIn(env, folderArg);

  const jclass listType = env->FindClass("java/util/ArrayList");
  const jobject list = env->NewObject(listType, env->GetMethodID(listType, "<init>", "()V"));
  env->DeleteLocalRef(listType);

  std::FILE* log = std::fopen(paths.log.c_str(), "a");
  sqlite3* db = nullptr;
  sqlite3_open_v2(paths.data.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  addDevices(env, db, list, readGroupNames(db));
  sqlite3_close(db);
  std::fclose(log);
  return list;
}

JNIEXPORT void JNICALL Java_bench_Floor_trimHeap(JNIEnv*, jclass) {
  malloc_trim(0);
}
