package support;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertLinesMatch;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.Supplier;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import peer.Requests;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;
import zq.ordanne.quarvexserver.model.Profile;
import zq.ordanne.quarvexserver.model.Result;
import zq.ordanne.quarvexserverlauncher.manager.QuarvexLauncherDataManager;

/**
 * Gives each test a newly initialized data folder. A library keeps its first folder for the life of the process, so it
 * is always the same one, emptied. Its name is not ASCII, on purpose.
 */
public abstract class HostTest {
  public static final Path SCRATCH = Path.of(System.getProperty("qvx.scratch"));
  public static final Path LIBRARIES = Path.of(System.getProperty("qvx.libraries"));
  protected static final Path FOLDER = SCRATCH.resolve("données 数据 😀");
  protected static final String INVALID = "Invalid request parameters";
  protected static final String COMMIT_LOCKED = "Unable to commit transaction: database is locked";

  protected static final QuarvexDataManager server = new QuarvexDataManager();
  protected static final QuarvexLauncherDataManager launcher = new QuarvexLauncherDataManager();
  protected static final Database db = new Database(FOLDER);
  protected static final LogTail stdout = new LogTail(SCRATCH, "stdout");

  protected LogTail log;
  protected LogTail launcherLog;

  @BeforeEach
  protected void startOnEmptyFolder() {
    emptyFolder();
    assertTrue(server.initialize(FOLDER.toString()));
    assertEquals(0, launcher.initialize(FOLDER.toString()));
    List.of(log, launcherLog, stdout).forEach(LogTail::take);
  }

  protected void emptyFolder() {
    Unchecked.get(() -> {
      try (Stream<Path> paths = Files.walk(Files.createDirectories(FOLDER))) {
        for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) Files.delete(path);
      }
      return Files.createDirectory(FOLDER);
    });
    log = new LogTail(FOLDER.resolve("logs"), "system-\\d{8}\\.log");
    launcherLog = new LogTail(FOLDER.resolve("logs"), "system-launcher-\\d{8}\\.log");
  }

  // ---- Assertions. An expected line is a literal text or else a regular expression. ----

  /** Exactly these lines were logged since the last look. */
  protected void assertLog(String... lines) {
    assertLinesMatch(List.of(lines), log.take());
  }

  /** The call answers that code or value, logs exactly these lines, and changes neither a row nor an upload. */
  protected void assertFails(Object answer, Supplier<?> call, String... lines) {
    List<String> rows = db.dump();
    List<String> files = files();
    log.take();
    assertEquals(answer, codeOf(call.get()), () -> "expected " + List.of(lines) + ", logged " + log.take());
    assertLog(lines);
    assertEquals(rows, db.dump());
    assertEquals(files, files());
  }

  protected void assertRefused(Integer code, String message, Supplier<?> call) {
    assertFails(code, call, "Error: " + message);
  }

  /** A failure inside a transaction is logged twice. */
  protected void assertRolledBack(int code, String message, Supplier<?> call) {
    assertFails(code, call, message, "Error: " + message);
  }

  /** The rival gets in between the call's checks and its transaction. The call must notice, and add nothing. */
  protected void assertLosesRace(int code, String message, Runnable rival, Supplier<?> call) {
    assertOvertaken("BEGIN", rival, call, code, message, "Error: " + message);
  }

  /** The same for a call that has no transaction, and makes one write that starts with this word. */
  protected void assertLosesRace(String write, int code, String message, Runnable rival, Supplier<?> call) {
    assertOvertaken(write, rival, call, code, "Error: " + message);
  }

  private void assertOvertaken(String statement, Runnable rival, Supplier<?> call, int code, String... lines) {
    List<String> rowsAfterRival = new ArrayList<>();
    Object answer = SqlSpy.before(statement, () -> {
      rival.run();
      rowsAfterRival.addAll(db.dump());
      log.take();
    }, call);
    assertEquals(code, codeOf(answer));
    assertLog(lines);
    assertEquals(rowsAfterRival, db.dump());
  }

  protected static void assertRows(String query, String... rows) {
    assertEquals(List.of(rows), db.rows(query));
  }

  /** A time that the library read from its clock since {@code start}. */
  protected static void assertSince(long start, long time) {
    assertTrue(start <= time && time <= System.currentTimeMillis(), () -> time + " is not since " + start);
  }

  protected static Object codeOf(Object answer) {
    return answer instanceof Result result ? result.code : answer;
  }

  // ---- Building blocks ----

  protected static Profile saveProfile(String name, Object... changes) {
    return server.updateProfileV2(Requests.newProfile(name, changes)).profile;
  }

  /** Answers the device's id. */
  protected static int enrol(Profile profile, String sn) {
    assertEquals(0, server.enrollDeviceV2(Requests.enrollment(profile.enrollmentCode(), sn)).code);
    return server.getDevice(Requests.MODEL, sn).id();
  }

  /** Puts a file into tmp, as the host does before an upload, and answers its name. */
  protected static String received(String name, String content) {
    Unchecked.get(() -> Files.writeString(FOLDER.resolve("tmp").resolve(name), content));
    return name;
  }

  protected static void uploadConfiguration(String name, String content) {
    assertEquals(0, server.uploadFile(1, name, received("in", content), "about " + content));
  }

  protected static void uploadApk(String fileName, String packageName, String version) {
    String tmp = received("in", packageName + " " + version);
    assertEquals(0, server.uploadApkFile(fileName, tmp, "notes " + version, "App " + version, packageName, version, 7));
  }

  /** What is in tmp, and in upload below the folders of the types, which are never removed. */
  protected static List<String> files() {
    return Unchecked.get(() -> {
      try (Stream<Path> paths = Files.walk(FOLDER)) {
        return paths.map(path -> FOLDER.relativize(path).toString())
            .filter(path -> path.matches("(?s)tmp/.+|upload/\\d/.+"))
            .sorted()
            .toList();
      }
    });
  }

  /** The tests run eight hours east of UTC. */
  protected static String localTime(long millis) {
    return DateTimeFormatter.ofPattern("yyyy/MM/dd HH:mm:ss")
        .format(Instant.ofEpochMilli(millis).atOffset(ZoneOffset.ofHours(8)));
  }

  protected static String serverUuid() {
    Path system = Path.of("/etc/machine-id");
    Path source = system.toFile().length() > 0 ? system : Path.of("/var/lib/dbus/machine-id");
    String id = Unchecked.get(() -> Files.readString(source)).trim();
    return id.replaceFirst("(.{8})(.{4})(.{4})(.{4})(.{12})", "$1-$2-$3-$4-$5");
  }

  /** JSON written with ' for ", to spare the backslashes. */
  protected static String json(String text, Object... values) {
    return text.replace('\'', '"').formatted(values);
  }
}
