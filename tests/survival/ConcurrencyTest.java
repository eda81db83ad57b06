package survival;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.nio.file.Files;
import java.util.*;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.locks.LockSupport;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.Device;
import zq.ordanne.quarvexserver.model.ProfileUpdateResult;

/** Eight threads work at once, each on things of its own, and each keeps book of what it was told. */
class ConcurrencyTest extends HostTest {
  private static final int THREADS = 8;
  private static final int SUCCESSES_PER_THREAD = 40;

  private static final class Worker implements Callable<Worker> {
    final Map<String, Integer> batteryByDevice = new TreeMap<>();
    final Map<Integer, String> profiles = new TreeMap<>();
    final Set<String> uploads = new TreeSet<>();
    final int number;
    final Random random;

    Worker(int number) {
      this.number = number;
      random = new Random(number);
    }

    @Override
    public Worker call() {
      int step = 0;
      for (int successes = 0; successes < SUCCESSES_PER_THREAD; successes++) {
        for (int refusals = 0; !act(number + "-" + ++step, step); refusals++) {
          assertTrue(refusals < 500, "starved");
          LockSupport.parkNanos(random.nextInt(1_000_000 << Math.min(refusals, 7)));
        }
      }
      return this;
    }

    private boolean act(String name, int step) {
      String device = batteryByDevice.keySet().stream().findFirst().orElse(null);
      Integer profile = profiles.keySet().stream().findFirst().orElse(null);
      int choice = random.nextInt(8);
      if (choice == 0 && device != null) {
        return ifDone(
            server.updateDeviceV2(report(device, 1, "btcap", "" + step)), () -> batteryByDevice.put(device, step));
      }
      if (choice == 1 && device != null) {
        Device found = server.getDevice(MODEL, device);
        return found != null && ifDone(server.deleteDevice(found.id()), () -> batteryByDevice.remove(device));
      }
      if (choice == 2 && profile != null) return ifDone(server.deleteProfile(profile), () -> profiles.remove(profile));
      if (choice == 3 || choice == 4) {
        ProfileUpdateResult result = server.updateProfileV2(newProfile(name));
        return ifDone(result, () -> profiles.put(result.profile.id(), name));
      }
      if (choice == 5) {
        return ifDone(server.uploadFile(1, name, received("in" + number, name), ""), () -> uploads.add(name));
      }
      return ifDone(
          server.enrollDeviceV2(enrollment(null, name, "pfnm", "Floor")), () -> batteryByDevice.put(name, 0));
    }

    private static boolean ifDone(Object answer, Runnable keepBook) {
      if (!codeOf(answer).equals(0)) {
        assertEquals(1000, codeOf(answer));
        return false;
      }
      keepBook.run();
      return true;
    }
  }

  @Test
  void allThatWasAnsweredWithZeroIsStoredAndNothingElse() throws Exception {
    saveProfile("Floor");
    ExecutorService threads = Executors.newFixedThreadPool(THREADS);
    Set<String> devices = new TreeSet<>();
    Set<String> profiles = new TreeSet<>(Set.of("1|Floor|1|2"));
    Set<String> uploads = new TreeSet<>();
    for (Future<Worker> future : threads.invokeAll(IntStream.range(0, THREADS).mapToObj(Worker::new).toList())) {
      Worker worker = future.get();
      worker.batteryByDevice.forEach((sn, battery) -> devices.add(sn + "|" + battery));
      worker.profiles.forEach((id, name) -> profiles.add(id + "|" + name + "|1|2"));
      uploads.addAll(worker.uploads);
    }
    threads.shutdown();

    assertEquals(devices, new TreeSet<>(db.rows("SELECT sn, btcap FROM dv")));
    assertEquals(profiles,
        new TreeSet<>(db.rows("SELECT pf.id, nm, count(DISTINCT pfrev.id), count(stid) FROM pfrev "
            + "LEFT JOIN pf ON pfid = pf.id LEFT JOIN pfsts ON pfrid = pfrev.id GROUP BY pf.id")));
    assertEquals(uploads, new TreeSet<>(db.rows("SELECT nm FROM fl")));
    for (String row : db.rows("SELECT nm, 'upload/1/' || fid || '/' || flrev.id FROM flrev JOIN fl ON fid = fl.id")) {
      String[] nameAndFolder = row.split("\\|");
      assertEquals(
          nameAndFolder[0], Files.readString(FOLDER.resolve(nameAndFolder[1]).resolve(Peer.sha256(nameAndFolder[0]))));
    }
    assertEquals(3 * uploads.size(), files().stream().filter(path -> path.startsWith("upload")).count());
    assertRows("PRAGMA integrity_check", "ok");

    // A lock has two more wordings: that of the search for a free enrollment code when it gives up, and that of a
    // reader which saw the journal of a writer in the act of rolling back.
    String locked = ".*(database is locked|enroll code for new profile|attempt to write a readonly database)";
    for (String line : log.take()) assertTrue(line.matches(locked + "|.* successfully .*|Device enrolled .*"), line);
  }
}
