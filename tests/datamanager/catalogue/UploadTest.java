package datamanager.catalogue;

import static org.junit.jupiter.api.Assertions.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Date;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;
import peer.Peer;
import peer.Requests;
import support.HostTest;
import support.SqlSpy;
import support.Unchecked;
import zq.ordanne.quarvexserver.model.*;
import zq.ordanne.quarvexserver.type.FileType;

class UploadTest extends HostTest {
  private static int upload(String tmpFileName) {
    return server.uploadFile(1, "a.txt", tmpFileName, null);
  }

  private static Path stored(String revisionFolder, String name) {
    return FOLDER.resolve("upload").resolve(revisionFolder).resolve(Peer.sha256(name));
  }

  @Test
  void eachUploadOfANameIsANewRevision() throws IOException {
    uploadConfiguration("a.txt", "one");
    assertEquals(List.of("Directory upload does not exist", "Directory upload/1 does not exist",
                     "Directory upload/1/1 does not exist", "Directory upload/1/1/1 does not exist"),
        stdout.take());
    db.execute("UPDATE fl SET ct = 5, ut = 5");
    byte[] large = new byte[1_000_003];
    new Random(1).nextBytes(large);
    Files.write(FOLDER.resolve("tmp/é 😀"), large);
    assertEquals(0, upload("é 😀"));
    assertLog("Upload file successfully (name: a.txt)", "Upload file successfully (name: a.txt)");

    assertEquals("one", Files.readString(stored("1/1/1", "a.txt")));
    assertArrayEquals(large, Files.readAllBytes(stored("1/1/2", "a.txt")));
    assertArrayEquals(new String[0], FOLDER.resolve("tmp").toFile().list());

    long updated = db.number("SELECT ut FROM fl WHERE ut > 5");
    Date created = new Date(db.number("SELECT ct FROM flrev WHERE id = 2 AND desc = ''"));
    assertEquals(new File(1, "a.txt", FileType.RYX, new Date(5), new Date(updated)), server.getFile(1));
    assertEquals(new FileRevision(2, 1, "2", "", created, created), server.getFileRevision(2));
    assertEquals(List.of(new FileJS(1, "a.txt", "RYX", "2", 2, "", localTime(updated),
                     List.of(new FileRevisionJS(2, "2", ""), new FileRevisionJS(1, "1", "about one")))),
        server.getAllFileJSList(1));
  }

  @Test
  void highestVersionOfAPackageIsCurrent() throws IOException {
    server.saveAppList(Requests.newBlockList("Games", "a.chess"));
    log.take();
    uploadApk("a.apk", "a.scan", "1.9");
    assertLog("Upload APK file successfully (app: App 1.9, package: a.scan, version: 1.9, version code: 7)");
    uploadApk("a.apk", "a.scan", "1.10");
    uploadApk("b.apk", "a.scan", "1.2");
    db.execute("UPDATE apkrev SET ct = id * 1000");

    assertEquals("a.scan 1.10", Files.readString(stored("2/1/2", "a.apk")));
    assertEquals(List.of(new ApkJS(2, "a.scan", "App 1.10", "1.10", 2, "notes 1.10", localTime(2000),
                     List.of(new ApkRevisionJS(3, "App 1.2", "1.2", 7, "notes 1.2"),
                         new ApkRevisionJS(1, "App 1.9", "1.9", 7, "notes 1.9"),
                         new ApkRevisionJS(2, "App 1.10", "1.10", 7, "notes 1.10")))),
        server.getAllApkJSList());
    assertEquals(FileType.APK, server.getFile(2).type());
    assertEquals(List.of(), server.getAllFileJSList(1));

    db.execute("DELETE FROM flrev");
    assertEquals(List.of(new ApkJS(2, "a.scan", "", "", 0, "", localTime(0), List.of())), server.getAllApkJSList());
  }

  @Test
  void invalidRequestIsRefused() {
    uploadApk("a.apk", "a.scan", "1.0");
    received("in", "x");
    assertRefused(1001, "Invalid file type (2)", () -> server.uploadFile(2, "a", "in", ""));
    assertRefused(1001, "File name or tmp file name is empty", () -> upload(null));
    assertRefused(1001, INVALID, () -> server.uploadApkFile("a.apk", "in", null, "App", "a.scan", "2", 1));
    assertRefused(1001, INVALID, () -> server.uploadApkFile("a.apk", "in", "", "App", "a.scan", "", 1));
    assertRefused(1025, "APK version existed (package: a.scan, version: 1.0)",
        () -> server.uploadApkFile("b.apk", "in", "", "App", "a.scan", "1.0", 2));

    assertRefused(null, "Invalid file type (type: 2)", () -> server.getAllFileJSList(2));
    assertRefused(null, "Invalid file id (id: 0)", () -> server.getFile(0));
    assertRefused(null, "File not found (id: 9)", () -> server.getFile(9));
    assertRefused(null, "Invalid file revision id (id: -5)", () -> server.getFileRevision(-5));
    assertRefused(null, "File revision not found (id: 9)", () -> server.getFileRevision(9));
  }

  @Test
  void onlyARegularFileInTmpIsTaken() throws IOException {
    for (String name : List.of("../qvx.dat", "..\\qvx.dat", "c:qvx.dat", ".", "..")) {
      assertRefused(1001, "Invalid tmp file name: " + name, () -> upload(name));
      assertRefused(
          1001, "Invalid tmp file name: " + name, () -> server.uploadApkFile("a", name, "", "App", "p", "1", 1));
    }
    Files.createDirectory(FOLDER.resolve("tmp/folder"));
    Files.createSymbolicLink(FOLDER.resolve("tmp/link"), FOLDER.resolve("qvx.dat"));
    for (String name : List.of("missing", "folder", "link")) {
      assertRefused(1000, "Tmp file not found: " + name, () -> upload(name));
    }
  }

  @Test
  void failedCommitKeepsTheUploadInTmpAndLeavesNothingElse() {
    uploadConfiguration("a.txt", "one");
    received("in", "two");
    try (var lock = db.readLock()) {
      assertRolledBack(1000, COMMIT_LOCKED, () -> upload("in"));
      assertRolledBack(1000, COMMIT_LOCKED, () -> server.uploadApkFile("a.apk", "in", "", "App", "a.scan", "1", 1));
    }
    assertEquals(0, upload("in"));
  }

  @Test
  void failedUploadIsGoneBeforeAnotherCanGetItsIds() {
    received("in", "x");
    try (var lock = db.readLock()) {
      List<String> seen = new ArrayList<>();
      assertEquals(1000, SqlSpy.before("ROLLBACK;", () -> seen.addAll(files()), () -> upload("in")));
      assertEquals(List.of("tmp/in"), seen);
    }
  }

  @Test
  void uploadThatSqliteRolledBackLeavesTheBytesUnderItsIds() throws IOException {
    // Once SQLite has let go of the ids, another upload may get them and store its bytes before this one takes back.
    Path theirs = stored("2/1/1", "a.apk");
    Files.createDirectories(theirs.getParent());
    Files.writeString(theirs, "theirs");
    db.execute("CREATE TRIGGER fault BEFORE INSERT ON apkrev BEGIN SELECT RAISE(ROLLBACK, 'boom'); END");
    received("in", "x");
    String message = "Unable to insert apk revision (package: a.scan, version: 1): boom";
    assertFails(1000, () -> server.uploadApkFile("a.apk", "in", "", "App", "a.scan", "1", 1), message,
        "Unable to rollback transaction: cannot rollback - no transaction is active", "Error: " + message);
    assertEquals("theirs", Files.readString(theirs));
  }

  @Test
  void failedCopyFailsTheUpload() throws IOException {
    received("in", "x");
    Path destination = stored("1/1/1", "a.txt");
    Files.createDirectories(destination.getParent());
    Files.createSymbolicLink(destination, Path.of("/dev/full"));
    assertEquals(1000, upload("in"));
    assertLog("Unable to upload file (file: a.txt): fail to copy file",
        "Error: Unable to upload file (file: a.txt): fail to copy file");
    assertEquals(List.of("tmp/in"), files());
    assertRows("SELECT * FROM fl");

    Files.createFile(FOLDER.resolve("upload/1/1"));
    assertRolledBack(1000, "Unable to upload file (file: a.txt): fail to create dirs", () -> upload("in"));
  }

  @Test
  void uploadStandsWhenTmpCannotBeCleared() throws IOException {
    Path tmp = FOLDER.resolve("tmp").resolve(received("in", "x"));
    Runnable obstruct =
        () -> Unchecked.get(() -> Files.deleteIfExists(tmp) && tmp.resolve("inside").toFile().mkdirs());
    assertEquals(0, SqlSpy.before("COMMIT;", obstruct, () -> upload("in")));
    assertLog(
        "Unable to upload file (file: a.txt): fail to clear tmp file (in)", "Upload file successfully (name: a.txt)");
    assertEquals("x", Files.readString(stored("1/1/1", "a.txt")));
  }

  @Test
  void revisionNumberDoesNotOverflow() {
    uploadConfiguration("a.txt", "one");
    db.execute("UPDATE flrev SET ver = '2147483647'");
    received("in", "two");
    assertRolledBack(1000, "Invalid file revision version (revision version: 2147483647)", () -> upload("in"));
  }

  @Test
  void apkOfAPackageThatWasJustDeletedIsNotLost() {
    uploadApk("a.apk", "a.scan", "1");
    received("next", "x");
    assertEquals(0,
        SqlSpy.racing(
            () -> server.deleteApkFile(1), () -> server.uploadApkFile("a.apk", "next", "", "App", "a.scan", "2", 2)));
    assertEquals(List.of("a.scan 2"),
        server.getAllApkJSList().stream().map(apk -> apk.packageName() + " " + apk.version()).toList());
  }
}
