package datamanager.catalogue;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.io.IOException;
import java.nio.file.Files;
import java.util.List;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;
import support.SqlSpy;

class FileDeletionTest extends HostTest {
  private static final String COUNTS =
      "SELECT (SELECT count(*) FROM fl), (SELECT count(*) FROM flrev), (SELECT count(*) FROM pkg), count(*) FROM apkrev";
  private static final String FILE_LINKED = "Unable to delete file for being linked to profile (file id: 1)";
  private static final String APP_LINKED = "Unable to delete app for being linked to profile (package id: 1)";

  @Test
  void fileGoesWithAllItsRevisions() throws IOException {
    for (String content : List.of("one", "two", "three")) uploadConfiguration("a.txt", content);
    Files.createFile(FOLDER.resolve("upload/1/1/1/a.txt"));
    Files.delete(FOLDER.resolve("upload/1/1/2/" + Peer.sha256("a.txt")));
    Files.delete(FOLDER.resolve("upload/1/1/2"));
    log.take();

    assertEquals(0, server.deleteFile(1));
    assertLog("File deleted successfully (name: a.txt)");
    assertRows(COUNTS, "0|0|0|0");
    assertArrayEquals(new String[0], FOLDER.resolve("upload/1").toFile().list());
  }

  @Test
  void nameOfAFileCannotLeadOutOfItsFolder() {
    uploadConfiguration("../../../../qvx.dat", "x");
    assertEquals(0, server.deleteFile(1));
    assertTrue(Files.exists(FOLDER.resolve("qvx.dat")));
    assertEquals(List.of(), files());
  }

  @Test
  void failedCommitLeavesEveryByte() {
    uploadConfiguration("a.txt", "x");
    uploadApk("a.apk", "a.scan", "1");
    try (var lock = db.readLock()) {
      assertRolledBack(1000, COMMIT_LOCKED, () -> server.deleteFile(1));
      assertRolledBack(1000, COMMIT_LOCKED, () -> server.deleteApkFile(1));
    }
  }

  @Test
  void whatCannotBeRemovedAfterTheCommitIsOnlyLogged() throws IOException {
    uploadConfiguration("a.txt", "x");
    Files.createDirectories(FOLDER.resolve("upload/1/1/1/a.txt/inside"));
    log.take();
    assertEquals(0, server.deleteFile(1));
    assertLog("Unable to remove file from disk (file id: 1, name: a.txt)",
        "Unable to remove file revision dir (file revision id: 1)", "Unable to remove file dir (file id: 1)",
        "File deleted successfully (name: a.txt)");
    assertRows(COUNTS, "0|0|0|0");
  }

  @Test
  void packagesThatShareAFileNameKeepEachOthersBytes() {
    uploadApk("app-release.apk", "a.scan", "1");
    uploadApk("app-release.apk", "a.mail", "1");
    uploadApk("app-release.apk", "a.scan", "2");
    uploadApk("own.apk", "a.scan", "3");
    assertRefused(1001, "Unable to delete file for being used by apk (file id: 1)", () -> server.deleteFile(1));

    assertEquals(0, server.deleteApkFile(1));
    assertLog("App deleted successfully (package: a.scan)");
    assertRows(COUNTS, "1|1|1|1");
    assertEquals(List.of("upload/2/1", "upload/2/1/2", "upload/2/1/2/" + Peer.sha256("app-release.apk")), files());

    assertEquals(0, server.deleteApkFile(2));
    assertRows(COUNTS, "0|0|0|0");
    assertEquals(List.of(), files());
  }

  @Test
  void packageStaysWhileAnAppListNamesIt() {
    uploadApk("a.apk", "a.scan", "1");
    server.saveAppList(newBlockList("Blocked", "a.scan"));
    assertEquals(0, server.deleteApkFile(1));
    assertRows(COUNTS, "0|0|1|0");
    assertEquals(1, server.getAppListDetail(1, 1).apps().size());

    server.deleteAppList(1, 1);
    assertEquals(0, server.deleteApkFile(1));
    assertRows(COUNTS, "0|0|0|0");
  }

  @Test
  void fileThatAnyProfileRevisionLinksStays() {
    uploadConfiguration("a.txt", "x");
    assertLosesRace(
        1010, FILE_LINKED, () -> saveProfile("Floor", "ryxFileRevisionId", "1"), () -> server.deleteFile(1));
    server.updateProfileV2(profileUpdate(1));
    assertRefused(1010, FILE_LINKED, () -> server.deleteFile(1));
  }

  @Test
  void packageThatAnyProfileRevisionUsesStays() {
    uploadApk("a.apk", "a.scan", "1");
    assertLosesRace(
        1010, FILE_LINKED, () -> saveProfile("Floor", "ryxFileRevisionId", "1"), () -> server.deleteApkFile(1));
    assertRefused(1010, FILE_LINKED, () -> server.deleteApkFile(1));

    server.deleteProfile(1);
    String apps = json("[{'pkgId':1,'revId':1,'pmsgtd':true}]");
    assertLosesRace(1027, APP_LINKED, () -> saveProfile("Floor", "apps", apps), () -> server.deleteApkFile(1));
    assertRefused(1027, APP_LINKED, () -> server.deleteApkFile(1));
  }

  @Test
  void apkThatArrivesJustBeforeTheDeletionGoesWithItsPackage() {
    uploadApk("a.apk", "a.scan", "1");
    assertEquals(0, SqlSpy.racing(() -> uploadApk("b.apk", "a.scan", "2"), () -> server.deleteApkFile(1)));
    assertRows(COUNTS, "0|0|0|0");
    assertEquals(List.of(), files());
  }

  @Test
  void unknownIdIsRefused() {
    assertRefused(1001, "Invalid file id (id: 0)", () -> server.deleteFile(0));
    assertRefused(1007, "File not found (id: 9)", () -> server.deleteFile(9));
    assertRefused(1001, "Invalid package id (id: 0)", () -> server.deleteApkFile(0));
    assertRefused(1026, "Package not found (id: 9)", () -> server.deleteApkFile(9));
  }
}
