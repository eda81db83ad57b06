package datamanager;

import static org.junit.jupiter.api.Assertions.*;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.FreshHost;
import support.HostTest;
import support.LogTail;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;

class StartupTest extends HostTest {
  private static final String UUID_LINE = "Server UUID: " + serverUuid();
  private static final Class<?> SERVER = QuarvexDataManager.class;

  @Test
  void emptyFolderGetsEveryTableInOrderAndTheAdministrator() throws Exception {
    emptyFolder();
    long start = System.currentTimeMillis();
    String before = today();
    assertTrue(server.initialize(FOLDER.toString()));

    List<String> lines = new ArrayList<>(List.of(UUID_LINE));
    Stream.of("User", "File", "File revision", "Profile", "Profile revision", "Profile files", "Profile settings",
            "Profile apps", "Profile app lists", "Device", "Deploy record", "Group", "Group devices", "Package",
            "Apk revision", "App list", "App list apps", "Vantrel info", "Vantrel data", "Vantrel data last info",
            "Vantrel device")
        .forEach(table -> lines.add(table + " initialized successfully"));
    assertEquals(lines, log.take());
    assertEquals(List.of("Log dir does not exist", "tmp dir does not exist"), stdout.take());
    assertTrue(Stream.of(before, today()).anyMatch(day -> Files.exists(FOLDER.resolve("logs/system-" + day + ".log"))));

    String schema = new String(getClass().getResourceAsStream("schema.txt").readAllBytes());
    assertEquals(schema.lines().toList(),
        db.rows("SELECT sql FROM main.sqlite_master WHERE name NOT LIKE 'sqlite%' "
            + "UNION ALL SELECT sql FROM vi.sqlite_master WHERE name NOT LIKE 'sqlite%'"));
    assertRows("SELECT id, nm, pswd, rol, ut - ct, enm FROM usr",
        String.join("|", "1", Peer.checksum("userNameSalt", "admin"),
            Peer.checksum("passwordSalt", Peer.secret("defaultAdminPassword")), "1", "0", Peer.encrypt("K1", "admin")));
    assertSince(start, db.number("SELECT ct FROM usr"));
  }

  @Test
  void secondStartChangesNothing() {
    db.execute("UPDATE usr SET pswd = 'changed'");
    assertFails(true, () -> server.initialize(FOLDER.toString()), UUID_LINE);
  }

  @Test
  void olderInstallationIsUpgradedWithItsRowsIntact() {
    db.execute("DROP INDEX idx_usr_rol", "ALTER TABLE usr DROP COLUMN enm", "UPDATE usr SET pswd = 'kept'",
        "INSERT INTO usr VALUES (2, 'other', 'p', 2, 5, 6)", "ALTER TABLE dv DROP COLUMN ip",
        "ALTER TABLE dv DROP COLUMN ftsp", "ALTER TABLE dv DROP COLUMN als", "DROP TABLE gp",
        "INSERT INTO dv VALUES (1, 'M1', 'S1', 'a', 'b', 'c', 'd', 50, -40, 1, 3, 'sum', 10, 20), "
            + "(2, 'M2', 'S2', 'a', 'b', 'c', 'd', 0, 0, 3, 0, 'sum', 30, 40)");

    assertTrue(server.initialize(FOLDER.toString()));

    assertLog(UUID_LINE, "Group initialized successfully");
    assertRows("SELECT pswd, enm FROM usr", "kept|" + Peer.encrypt("K1", "admin"), "p|");
    assertRows("SELECT sql FROM sqlite_master WHERE name = 'idx_usr_rol'", "CREATE INDEX idx_usr_rol ON usr (rol)");
    assertRows(
        "SELECT * FROM dv", "1|M1|S1|a|b|c|d|50|-40|0|3|sum|10|20||0|M1", "2|M2|S2|a|b|c|d|0|0|3|0|sum|30|40||0|M2");
  }

  @Test
  void failureNamesItsStepAndTheNextStartGoesOn() throws Exception {
    db.execute("DROP TABLE pkg", "DROP TABLE al", "CREATE VIEW al AS SELECT 1");
    assertFalse(server.initialize(FOLDER.toString()));
    assertLog(
        UUID_LINE, "Package initialized successfully", "Error: Unable to initialize app list: view al already exists");
    db.execute("DROP VIEW al");
    assertTrue(server.initialize(FOLDER.toString()));
    assertLog(UUID_LINE, "App list initialized successfully");

    try (var lock = db.writeLock()) {
      assertFails(false,
          () -> server.initialize(FOLDER.toString()),
          UUID_LINE, "Error: Unable to update empty device alias to model name: database is locked");
    }

    Files.writeString(FOLDER.resolve("qvx.dat"), "not a database, but long enough to have a header".repeat(9));
    assertFalse(server.initialize(FOLDER.toString()));
    assertLog(UUID_LINE, "Error: Data error: file is not a database");

    Files.delete(FOLDER.resolve("tmp"));
    Files.createFile(FOLDER.resolve("tmp"));
    assertFalse(server.initialize(FOLDER.toString()));
    assertLog(UUID_LINE, "Error: Unable to create tmp dir");
    assertEquals(List.of("tmp dir does not exist", "Unable to create tmp dir"), stdout.take());
  }

  @Test
  void onlyStartUpCreatesADatabase() throws Exception {
    Files.delete(FOLDER.resolve("qvx.dat"));
    Files.delete(FOLDER.resolve("qvxvi.dat"));
    assertEquals(1000, server.deleteUser(2));
    assertNull(server.getVantrelAccount());
    assertLog("Error: Unable to open data: unable to open database file",
        "Error: Unable to open vantrel data: unable to open database file");
    assertFalse(Files.exists(FOLDER.resolve("qvx.dat")) || Files.exists(FOLDER.resolve("qvxvi.dat")));
  }

  @Test
  void withoutALogEveryKindOfMethodFailsOnStandardOutput() throws Throwable {
    FreshHost host = new FreshHost();
    assertNull(host.call(SERVER, "getAllDevices"));
    assertEquals(1000, host.call(SERVER, "deleteUser", -1));
    assertNull(host.call(SERVER, "deleteDevice", 1));
    assertEquals(false, host.call(SERVER, "initialize", (Object) null));
    assertEquals(false, host.call(SERVER, "initialize", ""));
    assertEquals(false, host.call(SERVER, "initialize", SCRATCH.resolve("missing").toString()));

    String noLog = "Error: Unable to init log file (error: No such file or directory)";
    assertEquals(List.of(noLog, noLog, noLog, "Error: Data path is null", "Error: Invalid data path",
                     "Log dir does not exist", "Unable to create log dir", noLog),
        stdout.take());
    assertFalse(Files.exists(SCRATCH.resolve("missing")));
  }

  @Test
  void databasesAndLogStayInTheFirstFolder() throws Throwable {
    Path first = Files.createDirectory(SCRATCH.resolve("first"));
    Path second = Files.createDirectory(SCRATCH.resolve("second"));
    FreshHost host = new FreshHost();
    assertEquals(true, host.call(SERVER, "initialize", first.toString()));
    LogTail firstLog = new LogTail(first.resolve("logs"), ".*");
    firstLog.take();

    assertEquals(true, host.call(SERVER, "initialize", second.toString()));
    assertEquals(List.of(UUID_LINE), firstLog.take());
    assertArrayEquals(new String[] {"tmp"}, second.toFile().list());
  }

  private static String today() {
    return LocalDate.now(ZoneOffset.ofHours(8)).format(DateTimeFormatter.BASIC_ISO_DATE);
  }
}
