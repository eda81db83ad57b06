package bench;

import static peer.Requests.MODEL;

import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.LongAdder;
import java.util.concurrent.locks.LockSupport;
import java.util.stream.IntStream;
import peer.Peer;
import peer.Requests;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;
import zq.ordanne.quarvexserver.model.DeviceJS;

/** Times the library and another way of doing the same work in turns, so that both meet the same machine. */
public final class Bench {
  private static final int FLEET = 100_000;
  private static final int BATCH = 20;
  private static final int UPLOAD_MEGABYTES = 500;
  private static final List<String> PROFILES = List.of("Warehouse", "Front desk", "Drivers", "Kiosk", "Managers");
  private static final int GROUPS = 12;

  private interface Work {
    void run() throws Exception;
  }

  private final QuarvexDataManager server = new QuarvexDataManager();
  private final Random random = new Random(1);
  private final Path folder;
  private final JdbcPeer jdbc;

  /** The active devices of the model that the peer's requests name. */
  private int[] reporting;

  // What the next turn works on, drawn before the clock starts.
  private int[] ids;
  private List<Map<String, Object>> reports;
  private int apkVersion;

  private Bench(Path folder) {
    this.folder = folder;
    jdbc = new JdbcPeer(folder);
  }

  public static void main(String[] arguments) throws Exception {
    Bench bench = new Bench(Path.of(arguments[0]));
    bench.createFleet();
    System.out.printf("%-20s %12s %12s  %-10s %6s  %s%n", "median of", "library", "other side", "", "ratio", "aim");
    bench.singleDevices();
    bench.deviceList();
    bench.tokens();
    bench.upload();
    System.out.println("\nReports refused for a lock");
    for (int threads : new int[] {1, 2, 8}) bench.contention(threads);
  }

  /**
   * A fleet as a customer's would be: every device has its own serial number, alias, address and times, while models,
   * systems, agents, profiles and groups repeat, mixed by a hash of the id rather than in runs.
   */
  private void createFleet() throws Exception {
    check(server.initialize(folder.toString()));
    for (String profile : PROFILES) check(server.updateProfileV2(Requests.newProfile(profile)).code == 0);
    jdbc.execute("""
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %d),
          d(i, h) AS (SELECT i, i * 2654435761 %% 4294967291 FROM n),
          models(k, mod) AS (VALUES (0, 'TC52'), (1, 'TC57'), (2, 'CT40'), (3, 'EDA52'), (4, 'MC3300')),
          systems(k, osver, oscb) AS (VALUES (0, '11', 'RKQ1.211119.001'), (1, '12', 'SKQ1.220519.001'),
            (2, '13', 'TQ3A.230805.001'), (3, '13', 'TQ3A.230901.001.C2'), (4, '14', 'UP1A.231005.007')),
          agents(k, agver) AS (VALUES (0, '2.3.0'), (1, '2.4.1'), (2, '2.4.2'), (3, '2.5.0')),
          places(k, place) AS (VALUES (0, 'Dock '), (1, 'Shelf '), (2, 'Till '), (3, 'Cart '), (4, 'Kühlraum '))
        INSERT INTO dv SELECT i, mod, 'S' || i, 'Android', osver, oscb, agver, h %% 101, -30 - h %% 61,
          CASE WHEN h %% 50 = 0 THEN 3 ELSE h / 50 %% 3 END, CASE WHEN h %% 50 = 0 THEN 0 ELSE 1 + h / 7 %% %d END,
          printf('%%016x%%016x', h, i), 1690000000000 + i * 86400, 1700000000000 + h %% 2592000000,
          CASE WHEN h %% 40 = 1 THEN '' ELSE '10.' || i / 65536 || '.' || i / 256 %% 256 || '.' || i %% 256 END,
          h / 3 %% 2, place || i
        FROM d JOIN models ON models.k = h / 11 %% 5 JOIN systems ON systems.k = h / 13 %% 5
          JOIN agents ON agents.k = h / 17 %% 4 JOIN places ON places.k = h / 19 %% 5;
        INSERT INTO gp SELECT id, CASE id WHEN 3 THEN 'Lager Süd' ELSE 'Site ' || id END, 0, 0 FROM dv WHERE id <= %d;
        INSERT INTO gpdvs SELECT 1 + h / 23 %% %<d, i, 0, 0
          FROM (SELECT id i, id * 2654435761 %% 4294967291 h FROM dv) WHERE h %% 10 != 3;""".formatted(
        FLEET, PROFILES.size(), GROUPS));
    // getDevice, the reports and the floor ask for the one model that the peer's requests name.
    reporting = jdbc.selectIds("SELECT id FROM dv WHERE mod = '%s' AND stat != 3".formatted(MODEL));
  }

  private void drawDevices() {
    ids = random.ints(BATCH, 0, reporting.length).map(i -> reporting[i]).toArray();
    reports = Arrays.stream(ids).mapToObj(id -> Requests.report("S" + id, 1)).toList();
  }

  private void singleDevices() throws Exception {
    Work getDevice = () -> {
      for (int id : ids) check(server.getDevice(MODEL, "S" + id) != null);
    };
    Work readFloor = () -> check(Floor.run(folder.toString(), ids, false) == BATCH);
    compare("getDevice", 500, BATCH, this::drawDevices, getDevice, new Rival("the floor", "1.15", readFloor));

    Work report = () -> reports.forEach(request -> check(server.updateDeviceV2(request).code == 0));
    Work reportFloor = () -> check(Floor.run(folder.toString(), ids, true) == 3 * BATCH);
    compare("updateDeviceV2", 150, BATCH, this::drawDevices, report, new Rival("the floor", "1.15", reportFloor));

    check(server.getDeviceJSById(7).equals(jdbc.getDeviceJSById(7)));
    Work getRow = () -> {
      for (int id : ids) check(server.getDeviceJSById(id) != null);
    };
    Work getRowByJdbc = () -> {
      for (int id : ids) check(jdbc.getDeviceJSById(id) != null);
    };
    compare("getDeviceJSById", 500, BATCH, this::drawDevices, getRow, new Rival("JDBC", "1", getRowByJdbc));
  }

  private void deviceList() throws Exception {
    List<DeviceJS> devices = server.getAllDeviceJSList();
    check(devices.size() == FLEET && devices.equals(jdbc.getAllDeviceJSList()));
    check(devices.equals(Floor.listDevices(folder.toString())));
    compare("getAllDeviceJSList", 21, 1, System::gc, server::getAllDeviceJSList,
        new Rival("the floor", "1", () -> Floor.listDevices(folder.toString())),
        new Rival("JDBC", "0.6", jdbc::getAllDeviceJSList));
    printNativeMemory(150, server::getAllDeviceJSList);
  }

  private void tokens() throws Exception {
    String token = server.getDeviceToken("server", "S1", MODEL, 1);
    int dot = token.lastIndexOf('.');
    int calls = 1000;
    Work library = () -> IntStream.range(0, calls).forEach(i -> check(server.isDeviceTokenValid(token)));
    Work jdk =
        () -> IntStream.range(0, calls).forEach(i -> check(token.endsWith(Peer.signToken(token.substring(0, dot)))));
    compare("isDeviceTokenValid", 100, calls, () -> {}, library, new Rival("JDK HMAC", "-", jdk));
  }

  private void upload() throws Exception {
    Path apk = folder.resolve("large.apk");
    Path tmp = folder.resolve("tmp/in");
    Path copy = folder.resolve("copy");
    byte[] megabyte = new byte[1_000_000];
    random.nextBytes(megabyte);
    try (OutputStream out = Files.newOutputStream(apk)) {
      for (int i = 0; i < UPLOAD_MEGABYTES; i++) out.write(megabyte);
    }

    Work receive = () -> {
      if (!Files.exists(tmp)) Files.copy(apk, tmp);
      execute("sync", "--file-system", folder.toString());
      // Last, so that either side writes into memory just freed: a virtual machine gives idle memory back to its host.
      server.getAllApkJSList().forEach(earlier -> check(server.deleteApkFile(earlier.id()) == 0));
      Files.deleteIfExists(copy);
      execute("sync", "--file-system", folder.toString());
    };
    Work upload =
        () -> check(server.uploadApkFile("large.apk", "in", "", "Large", "a.large", "" + ++apkVersion, 1) == 0);
    Work copyAndSync = () -> {
      execute("cp", "--reflink=never", tmp.toString(), copy.toString());
      execute("sync", copy.toString());
    };
    compare("uploadApkFile", 9, 1, receive, upload, new Rival("cp, sync", "1.3", copyAndSync));
    receive.run();
    printNativeMemory(16, upload);
  }

  /** Once flat out, and once at a pace of 100 reports a second over all threads. */
  private void contention(int threads) throws Exception {
    System.out.printf("  %d thread(s): %s; %s%n", threads, refusals("flat out", threads, 0),
        refusals("at 100 a second", threads, threads * 10_000_000L));
  }

  private String refusals(String pace, int threads, long meanPauseNanos) throws Exception {
    int seconds = 5;
    long end = System.nanoTime() + seconds * 1_000_000_000L;
    LongAdder stored = new LongAdder();
    LongAdder refused = new LongAdder();
    List<Callable<Object>> reporters =
        IntStream.range(0, threads)
            .mapToObj(seed -> Executors.callable(() -> {
              for (Random own = new Random(seed); System.nanoTime() < end;) {
                int id = reporting[own.nextInt(reporting.length)];
                int code = server.updateDeviceV2(Requests.report("S" + id, 1)).code;
                (code == 0 ? stored : refused).increment();
                LockSupport.parkNanos((long) (own.nextExponential() * meanPauseNanos));
              }
            }))
            .toList();

    ExecutorService pool = Executors.newFixedThreadPool(threads);
    for (Future<Object> reporter : pool.invokeAll(reporters)) reporter.get();
    pool.shutdown();
    return "%5.1f%% %s (%d stored a second)".formatted(
        100.0 * refused.sum() / (stored.sum() + refused.sum()), pace, stored.sum() / seconds);
  }

  /** Another way of doing the same work, and the ratio to it that the library aims at. */
  private record Rival(String name, String aim, Work work) {}

  /** The first third of the turns only warm up. Each turn runs the library and then every rival. */
  private static void compare(String name, int turns, int callsPerTurn, Work prepare, Work library, Rival... rivals)
      throws Exception {
    double[] ours = new double[turns];
    double[][] theirs = new double[rivals.length][turns];
    for (int turn = -turns / 2; turn < turns; turn++) {
      ours[Math.max(turn, 0)] = millis(prepare, library) / callsPerTurn;
      for (int i = 0; i < rivals.length; i++) {
        theirs[i][Math.max(turn, 0)] = millis(prepare, rivals[i].work) / callsPerTurn;
      }
    }
    for (int i = 0; i < rivals.length; i++) {
      System.out.printf("%-20s %12s %9.4f ms  %-10s %6.2f  %s%n", i == 0 ? name : "",
          i == 0 ? "%9.4f ms".formatted(median(ours)) : "", median(theirs[i]), rivals[i].name,
          median(ours) / median(theirs[i]), rivals[i].aim);
    }
  }

  private static double millis(Work prepare, Work work) throws Exception {
    prepare.run();
    long start = System.nanoTime();
    work.run();
    return (System.nanoTime() - start) / 1e6;
  }

  private static double median(double[] values) {
    return Arrays.stream(values).sorted().toArray()[values.length / 2];
  }

  /** The Java heap is fixed and touched from the start, so whatever the process grows by is native. */
  private static void printNativeMemory(int aim, Work work) throws Exception {
    Floor.trimHeap();
    Files.writeString(Path.of("/proc/self/clear_refs"), "5"); // forgets the peak so far
    long before = peakKilobytes();
    work.run();
    System.out.printf("%-20s %9.1f MB %32s  %d MB%n", "  native memory", (peakKilobytes() - before) / 1000.0, "", aim);
  }

  private static long peakKilobytes() throws Exception {
    return Long.parseLong(Files.readString(Path.of("/proc/self/status")).replaceAll("(?s).*VmHWM:\\s*(\\d+).*", "$1"));
  }

  private static void execute(String... command) throws Exception {
    check(new ProcessBuilder(command).start().waitFor() == 0);
  }

  private static void check(boolean condition) {
    if (!condition) throw new IllegalStateException("a measured call failed");
  }
}
