#include "datamanager/catalogue/store/apk_revision_store.h"

#include "common/clock.h"
#include "common/numbers.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

std::string selectApkRevisions(std::string_view condition) {
  return fmt::format(
      "SELECT apkrev.id, apkrev.pkgid, apkrev.nm, apkrev.ver, apkrev.vercd, apkrev.frid, apkrev.ct, flrev.desc "
      "FROM apkrev, flrev WHERE apkrev.frid = flrev.id AND {}",
      condition);
}

ApkRevisionRecord readApkRevisionRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.text(2), row.text(3), row.int32(4), row.int32(5), row.int64(6), row.text(7)};
}

}  // namespace

bool apkRevisionVersionLess(const ApkRevisionRecord& a, const ApkRevisionRecord& b) {
  return versionLess(a.ver, b.ver);
}

void createApkRevisionTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE apkrev (id INTEGER PRIMARY KEY AUTOINCREMENT,pkgid INTEGER NOT NULL,nm TEXT NOT NULL,"
              "ver TEXT NOT NULL,vercd INTEGER NOT NULL,frid INTEGER NOT NULL,ct INTEGER NOT NULL,UNIQUE (pkgid, ver),"
              "FOREIGN KEY(pkgid) REFERENCES pkg (id),FOREIGN KEY(frid) REFERENCES flrev (id))",
              "CREATE INDEX idx_apkrev_pkgid ON apkrev (pkgid)", "CREATE INDEX idx_apkrev_frid ON apkrev (frid)"});
}

ApkRevisionRecord selectApkRevision(Connection& db, bool& error, int32_t pkgid, std::string_view ver) {
  return selectOne(db, error, readApkRevisionRow, selectApkRevisions("apkrev.pkgid = ? AND apkrev.ver = ?"),
                   {pkgid, ver});
}

ApkRevisionRecord selectApkRevisionById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readApkRevisionRow, selectApkRevisions("apkrev.id = ?"), {id});
}

std::vector<ApkRevisionRecord> selectApkRevisionsByPackage(Connection& db, bool& error, int32_t pkgid) {
  return selectAll(db, error, readApkRevisionRow, selectApkRevisions("apkrev.pkgid = ?"), {pkgid});
}

int32_t countApkRevisionsOfFile(Connection& db, bool& error, int32_t fid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM apkrev, flrev WHERE apkrev.frid = flrev.id AND flrev.fid = ?",
                   {fid});
}

int32_t countApkRevisionsOfOtherPackages(Connection& db, bool& error, int32_t frid, int32_t ownPkgid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM apkrev WHERE frid = ? AND pkgid != ?", {frid, ownPkgid});
}

void insertApkRevision(Connection& db, bool& error, ApkRevisionRecord& revision) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO apkrev (pkgid, nm, ver, vercd, frid, ct) VALUES (?, ?, ?, ?, ?, ?)",
              {revision.pkgid, revision.nm, revision.ver, revision.vercd, revision.frid, now})) {
    revision.id = db.lastInsertId();
    revision.ct = now;
  }
}

void deleteApkRevision(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM apkrev WHERE id = ?", {id});
}

}  // namespace qvx
