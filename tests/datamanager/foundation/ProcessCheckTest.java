package datamanager.foundation;

import static org.junit.jupiter.api.Assertions.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.HostTest;
import zq.ordanne.quarvexserver.model.ProcessCheckingResult;

class ProcessCheckTest extends HostTest {
  private final List<Process> started = new ArrayList<>();

  /** A shell under another name, which has printed a line and now waits for its input to end. */
  private int start(String name, String... arguments) throws IOException {
    Path program =
        Files.createSymbolicLink(Files.createTempDirectory(SCRATCH, "bin").resolve(name), Path.of("/bin/sh"));
    List<String> command = new ArrayList<>(List.of(program.toString(), "-c", "echo; read line"));
    command.addAll(List.of(arguments));
    Process process = new ProcessBuilder(command).start();
    started.add(process);
    assertEquals('\n', process.getInputStream().read());
    return (int) process.pid();
  }

  @Test
  void findsJavaProcessesThatNameTheJar() throws Exception {
    try {
      start("python", "torvane-quarvex-2.3.1.jar");
      start("java", "/srv/torvane-quarvex-2.3.1.jar");
      ProcessCheckingResult none = server.checkMainServiceProcess();
      assertEquals(0, none.code);
      assertNull(none.pids);

      int once = start("java", "-jar", "torvane-quarvex-2.3.1.jar");
      int twice = start("javaw", "torvane-quarvex-1.2-beta.jar", "torvane-quarvex-1.3.jar");
      ProcessCheckingResult some = server.checkMainServiceProcess();
      assertEquals(1, some.code);
      assertArrayEquals(Arrays.stream(new int[] {once, twice, twice}).sorted().toArray(), some.pids);
      assertEquals(List.of(), stdout.take()); // where it would have written its failures
      assertLog();
    } finally {
      started.forEach(Process::destroy);
    }
  }
}
