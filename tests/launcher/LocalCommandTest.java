package launcher;

import static org.junit.jupiter.api.Assertions.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import peer.Peer;
import support.FreshHost;
import support.HostTest;
import zq.ordanne.quarvexserver.model.LocalCommandData;
import zq.ordanne.quarvexserverlauncher.manager.QuarvexLauncherDataManager;
import zq.ordanne.quarvexserverlauncher.model.LocalCommandResponseData;

/** Both ends of the channel: the launcher's and the main service's. */
class LocalCommandTest extends HostTest {
  private static final Class<?> LAUNCHER = QuarvexLauncherDataManager.class;

  private static String checksum(Object... values) {
    return Peer.checksum("localCommandChecksumConstant", values);
  }

  private static String read(String file) throws IOException {
    return Peer.decrypt("K1", Files.readString(FOLDER.resolve(file)));
  }

  private static void write(String file, String json) throws IOException {
    Files.writeString(FOLDER.resolve(file), Peer.encrypt("K1", json));
  }

  @Test
  void commandAndResponseHaveTheAgreedFormat() throws IOException {
    long start = System.currentTimeMillis();
    assertEquals(0, launcher.executeLocalCommand("SHUTDOWN_SERVICE", "b\"é"));
    LocalCommandData command = server.getLocalCommandData();
    assertSince(start, command.time());
    String sum = checksum("b\"é", "SHUTDOWN_SERVICE", command.time());
    assertEquals(new LocalCommandData("b\"é", "SHUTDOWN_SERVICE", command.time(), sum), command);
    assertEquals(json("{'bid':'b\\'é','cmd':'SHUTDOWN_SERVICE','ts':'%d','cols':'bid,cmd,ts','cksum':'%s'}",
                     command.time(), sum),
        read("qvx.lcmd"));

    assertEquals(0, server.setLocalCommandResponse("b", "ANY", "OK"));
    LocalCommandResponseData response = launcher.getLocalCommandResponse("MAIN_SERVICE");
    sum = checksum("b", "ANY", "OK", response.time());
    assertEquals(new LocalCommandResponseData("b", "ANY", "OK", response.time(), sum), response);
    assertEquals(json("{'bid':'b','cmd':'ANY','stat':'OK','ts':'%d','cols':'bid,cmd,stat,ts','cksum':'%s'}",
                     response.time(), sum),
        read("qvx.lrsp"));
    assertLog();
    assertEquals(List.of(), launcherLog.take());
  }

  @Test
  void fileServiceHasFilesOfItsOwn() throws IOException {
    assertEquals(0, launcher.executeLocalCommand("SHUTDOWN_FILE_SERVICE", "7"));
    assertTrue(read("qvxf.lcmd").startsWith(json("{'bid':'7','cmd':'SHUTDOWN_FILE_SERVICE',")));
    assertRefused(null, "Local command data is empty", server::getLocalCommandData);

    // Names in cols that are absent or no texts add nothing.
    String sum = checksum("OK", "-1");
    write("qvxf.lrsp",
        json("{'n':1,'bid':'\\ud83d\\ude00','cmd':'C','stat':'OK','ts':'-1','cols':'stat,n,,x,ts','cksum':'%s'}", sum));
    assertEquals(
        new LocalCommandResponseData("😀", "C", "OK", -1, sum), launcher.getLocalCommandResponse("FILE_SERVICE"));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', quoteCharacter = '`', textBlock = """
      {'bid':'b'} x                                            | Unable to parse local command%s data
      []                                                       | Local command%s document is not an obj
      {'bid':1}                                                | Unable to find batch id of local command%s
      {'bid':'b'}                                              | Unable to find cmd of local command%s
      {'bid':'b','cmd':'c','stat':'s','ts':1}                  | Unable to find timestamp of local command%s
      {'bid':'b','cmd':'c','stat':'s','ts':'1'}                | Unable to find checksum of local command%s
      {'bid':'b','cmd':'c','stat':'s','ts':'1','cksum':'%s'}   | Unable to find columns of local command%s
      {'bid':'b','cmd':'c','stat':'s','ts':'1','cksum':'%s','cols':'cmd,bid'} | Invalid local command%s checksum
      {'bid':'b','cmd':'c','stat':'s','ts':'x','cksum':'%s','cols':'bid,cmd'} | invalid stoull argument
      """)
  void damagedDocumentIsRefusedAtBothEnds(String document, String message) throws IOException {
    write("qvx.lcmd", json(document, checksum("b", "c")));
    write("qvx.lrsp", json(document, checksum("b", "c")));
    assertRefused(null, message.formatted(""), server::getLocalCommandData);
    assertNull(launcher.getLocalCommandResponse("MAIN_SERVICE"));
    assertEquals(List.of("Error: " + message.formatted(" response")), launcherLog.take());
  }

  @Test
  void cipherComplainsToTheServersLogButToTheLaunchersStandardOutput() throws IOException {
    Files.writeString(FOLDER.resolve("qvx.lcmd"), "\n");
    Files.writeString(FOLDER.resolve("qvx.lrsp"), "\n");
    assertFails(null, server::getLocalCommandData, "Decrypt error: .+", "Error: Unable to decrypt local command data");
    assertNull(launcher.getLocalCommandResponse("MAIN_SERVICE"));
    assertEquals(List.of("Error: Unable to decrypt local command response data"), launcherLog.take());
    assertLinesMatch(List.of("Decrypt error: .+"), stdout.take());
  }

  @Test
  void invalidArgumentsWriteNoFile() {
    assertEquals(1001, launcher.executeLocalCommand("shutdown_service", "b"));
    assertEquals(1001, launcher.executeLocalCommand("SHUTDOWN_SERVICE", ""));
    assertNull(launcher.getLocalCommandResponse("OTHER"));
    assertNull(launcher.getLocalCommandResponse("MAIN_SERVICE"));
    assertEquals(List.of("Error: Invalid parameters", "Error: Invalid parameters", "Error: Invalid request parameter",
                     "Error: Local command response data is empty"),
        launcherLog.take());
    assertRefused(1001, "Invalid parameters", () -> server.setLocalCommandResponse("b", "c", ""));
    assertFalse(Files.exists(FOLDER.resolve("qvx.lcmd")) || Files.exists(FOLDER.resolve("qvx.lrsp")));
  }

  @Test
  void fileThatCannotBeOpenedOrWrittenIsAFailure() throws IOException {
    Files.createDirectory(FOLDER.resolve("qvx.lcmd"));
    assertEquals(1000, launcher.executeLocalCommand("SHUTDOWN_SERVICE", "b"));
    assertLinesMatch(
        List.of("Error: Unable to write local command file .*qvx.lcmd, error: Is a directory."), launcherLog.take());

    // A short document fails only when the file is closed, a long one while it is written.
    Files.createSymbolicLink(FOLDER.resolve("qvx.lrsp"), Path.of("/dev/full"));
    for (String status : List.of("OK", "x".repeat(100_000))) {
      assertRefused(1000, "Unable to write local command file .* No space left on device.",
          () -> server.setLocalCommandResponse("b", "c", status));
    }
  }

  @Test
  void launcherKeepsAFolderOfItsOwnAndItsFirstLog() throws Throwable {
    FreshHost host = new FreshHost();
    assertEquals(1000, host.call(LAUNCHER, "executeLocalCommand", "SHUTDOWN_SERVICE", "b"));
    assertEquals(List.of("Error: Unable to init log file"), stdout.take());

    Path other = Files.createDirectory(SCRATCH.resolve("other"));
    assertEquals(0, launcher.initialize(other.toString()));
    assertEquals(1000, launcher.initialize(""));
    assertEquals(1000, launcher.initialize(null));
    assertEquals(List.of("Error: Invalid data path", "Error: Data path is null"), stdout.take());
    assertEquals(List.of("Data initialized"), launcherLog.take());

    assertEquals(0, launcher.executeLocalCommand("RESET_ADMIN_PASSWORD_TO_DEFAULT", "b"));
    assertArrayEquals(new String[] {"qvx.lcmd"}, other.toFile().list());
    assertRefused(null, "Local command data is empty", server::getLocalCommandData);
  }
}
