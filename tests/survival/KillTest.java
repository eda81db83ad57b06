package survival;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.io.BufferedReader;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.locks.LockSupport;
import java.util.regex.Pattern;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;

/** Another JVM saves, uploads and deletes until it is killed, again and again on the same folder. */
class KillTest extends HostTest {
  private static final int KILLS = 12;
  private static final int APPS = 50;
  /** What the JVM prints on its standard output when -Xcheck:jni finds a fault, as the test runner looks for it. */
  private static final Pattern JNI_WARNING = Pattern.compile("WARNING|Warning:|FATAL ERROR");

  private static String contentOf(String name) {
    return name.repeat(100_000);
  }

  /** After each change that was answered with 0, it prints a query that must find a row from then on. */
  public static final class Victim {
    public static void main(String[] arguments) throws IOException {
      QuarvexDataManager server = new QuarvexDataManager();
      Path folder = Path.of(arguments[0]);
      assertTrue(server.initialize(folder.toString()));
      String apps = "["
          + "{\"pkgId\":1,\"revId\":1,\"pmsgtd\":true},".repeat(APPS).replaceAll(",$", "]");

      for (int step = 0; step < 10_000; step++) {
        String name = arguments[1] + "-" + step;
        assertEquals(0, server.updateProfileV2(newProfile(name, "ryxFileRevisionId", "1", "apps", apps)).code);
        System.out.println("SELECT 1 FROM pf WHERE nm = '" + name + "'");

        Files.writeString(folder.resolve("tmp/in"), contentOf(name));
        assertEquals(0, server.uploadFile(1, name, "in", ""));
        if (step % 2 == 0) {
          System.out.println("SELECT 1 FROM fl JOIN flrev ON fid = fl.id WHERE nm = '" + name + "'");
        } else {
          var files = server.getAllFileJSList(1);
          assertEquals(0, server.deleteFile(files.get(files.size() - 1).id()));
          System.out.println("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM fl WHERE nm = '" + name + "')");
        }
      }
    }
  }

  @Test
  void whatWasAcknowledgedIsThereAndNothingIsHalfWritten() throws Exception {
    uploadApk("a.apk", "a.scan", "1");
    Random random = new Random(7);
    for (int round = 0; round < KILLS; round++) {
      List<String> acknowledged = runVictim("round" + round, 3 + random.nextInt(6), random.nextInt(10_000_000));

      assertTrue(server.initialize(FOLDER.toString()));
      assertRows("PRAGMA integrity_check", "ok");
      for (String query : acknowledged) assertRows(query, "1");
      assertRows(
          "SELECT DISTINCT (SELECT count(*) FROM pffls WHERE pfrid = r.id), "
              + "(SELECT count(*) FROM pfaps WHERE pfrid = r.id), "
              + "(SELECT count(*) FROM pfsts WHERE pfrid = r.id) FROM pf LEFT JOIN pfrev r ON pfid = pf.id",
          "1|" + APPS + "|2");
      for (String row :
          db.rows("SELECT nm, 'upload/1/' || fid || '/' || flrev.id FROM flrev JOIN fl ON fid = fl.id WHERE tp = 1")) {
        String[] nameAndFolder = row.split("\\|");
        Path stored = FOLDER.resolve(nameAndFolder[1]).resolve(Peer.sha256(nameAndFolder[0]));
        assertTrue(contentOf(nameAndFolder[0]).equals(Files.readString(stored)), row);
      }
    }
  }

  /** Kills it that long after its so-manyth acknowledgement, and answers all that it had printed by then. */
  private static List<String> runVictim(String label, int acknowledgements, long nanos) throws Exception {
    List<String> command = new ArrayList<>(List.of(ProcessHandle.current().info().command().orElseThrow()));
    command.addAll(ManagementFactory.getRuntimeMXBean().getInputArguments());
    command.addAll(
        List.of("-cp", System.getProperty("java.class.path"), Victim.class.getName(), FOLDER.toString(), label));
    Process victim = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();

    List<String> queries = new ArrayList<>();
    List<String> warnings = new ArrayList<>();
    try (BufferedReader output = victim.inputReader()) {
      for (String line = output.readLine(); line != null; line = output.readLine()) {
        if (JNI_WARNING.matcher(line).find()) warnings.add(line);
        if (!line.startsWith("SELECT")) continue;
        queries.add(line);
        if (queries.size() != acknowledgements) continue;
        LockSupport.parkNanos(nanos);
        victim.toHandle().destroyForcibly();
      }
    }
    assertEquals(128 + 9, victim.waitFor(), "the victim ended by itself");
    assertEquals(List.of(), warnings, "the JVM warned about the use of JNI");
    return queries;
  }
}
