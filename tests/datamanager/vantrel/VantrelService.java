package datamanager.vantrel;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.function.Supplier;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.VantrelDataAddingResult;

/** Plays the outside service, and the devices that send it data. */
abstract class VantrelService extends HostTest {
  static final String PASSWORD = "secret-password";
  static final String TYPE = "secret-type";
  static final String DATA = "secret-data";

  private long openedAt;

  @AfterEach
  void nothingSecretIsOnTheDiskInTheClear() throws IOException {
    try (Stream<Path> paths = Files.walk(SCRATCH)) {
      for (Path file : paths.filter(Files::isRegularFile).toList()) {
        assertFalse(Files.readString(file, ISO_8859_1).contains("secret-"), file.toString());
      }
    }
  }

  void saveAccount() {
    assertEquals(0, server.saveVantrelAccount("fleet", PASSWORD));
    log.take();
  }

  static String checksum(Object... parts) {
    return Peer.checksum("vantrelChecksumConstant", parts);
  }

  static String requestChecksum(String sn, String id, String time, String dataTime) {
    return checksum(sn, "M", id, "-1", TYPE, DATA, time, "0", dataTime);
  }

  static VantrelDataAddingResult send(String sn, String id, String time, String dataTime) {
    return server.addVantrelData(
        sn, "M", id, -1, TYPE, DATA, time, 0, dataTime, requestChecksum(sn, id, time, dataTime));
  }

  String open(Supplier<String> build) {
    openedAt = System.currentTimeMillis();
    return Peer.decrypt("K3", build.get());
  }

  /** The "ts" members of the document that was just opened, which must be from when it was built. */
  List<String> times(String document) {
    List<String> times = Pattern.compile("\"ts\":\"(\\d+)\"").matcher(document).results().map(m -> m.group(1)).toList();
    times.forEach(time -> assertSince(openedAt, Long.parseLong(time)));
    return times;
  }
}
