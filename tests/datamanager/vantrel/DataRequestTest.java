package datamanager.vantrel;

import static org.junit.jupiter.api.Assertions.*;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import peer.Peer;
import support.SqlSpy;

class DataRequestTest extends VantrelService {
  private static final String MAX = "18446744073709551615";
  private static final String STALE = "Stale vantrel data request .*";

  private static void queue(String... serials) {
    for (String sn : serials) {
      assertEquals(0, send(sn, "" + (db.number("SELECT count(*) FROM vidt") + 1), "1", "1").code);
    }
  }

  @Test
  void queuedRequestsTravelInTheUploadDocument() {
    assertEquals(-1, send("S1", MAX, "9223372036854775808", "-2").dataRequestId);
    assertEquals(7, send("S2", "007", " 5x", "6").dataRequestId);
    assertRows("SELECT dtrqid, dtrqdttp, dtrqdt FROM vidt WHERE id = 1",
        "-1|" + Peer.encrypt("K3", TYPE) + "|" + Peer.encrypt("K3", DATA));
    assertEquals(List.of(1, 2), server.getVantrelDataIdList(9));
    assertEquals(List.of(1), server.getVantrelDataIdList(1));
    assertLog();

    saveAccount();
    String element = "{'id':'%s','sn':'%s','mod':'M','dtrqid':'%s','dtrqmt':-1,'dtrqdttp':'" + TYPE + "','dtrqdt':'"
        + DATA + "','dtrqts':'%s','env':0,'ts':'%s','cksum':'%s'}";
    String first = json(element, 1, "S1", MAX, "9223372036854775808", "18446744073709551614",
        requestChecksum("S1", MAX, "9223372036854775808", "-2"));
    String second = json(element, 2, "S2", 7, 5, 6, requestChecksum("S2", "007", " 5x", "6"));
    assertEquals(json("{'acctusnm':'fleet','acctpsw':'%s','sid':'%s','dts':[%s,%s,%s]}", PASSWORD, serverUuid(), second,
                     first, second),
        open(() -> server.getRequestingVantrelData("2,1,2,")));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      '' | 1 | 1                    | Invalid request parameters
      x  | y | 1                    | Unable to parse vantrel data request id (value: x, error: invalid stoull argument)
      0  | y | 1                    | Unable to parse vantrel data request time (value: y, error: invalid stoull argument)
      1  | 1 | 18446744073709551616 | Unable to parse vantrel data time (value: 18446744073709551616, error: stoull argument out of range)
      01 | 2 | 0                    | Invalid data request id or data request time or data time (id: 01, time: 2)
      """)
  void malformedRequestIsRefused(String id, String time, String dataTime, String message) {
    assertRefused(1001, message, () -> send("S1", id, time, dataTime));
  }

  @Test
  void checksumCoversTheNumbersAsTheyWereSent() {
    assertRefused(1001, "Invalid vantrel data checksum",
        () -> server.addVantrelData("S1", "M", "007", -1, TYPE, DATA, "1", 0, "1", requestChecksum("S1", "7", "1", "1")));
  }

  @Test
  void requestNeedsAGreaterIdOrAGreaterTime() {
    assertEquals(0, send("S1", "5", "50", "1").code);
    assertRefused(1300, STALE, () -> send("S1", "5", "50", "2"));
    assertRefused(1300, STALE, () -> send("S1", "4", "49", "1"));
    assertEquals(0, send("S1", "4", "51", "1").code);
    assertEquals(0, send("S1", MAX, "1", "1").code);
    assertRefused(1300, STALE, () -> send("S1", "6", "1", "1"));
    assertEquals(0, send("S2", "6", "1", "1").code);
    assertRows("SELECT sn, dtrqid, dtrqts FROM vidtlif", "S1|-1|1", "S2|6|1");
  }

  @Test
  void requestThatArrivesTwiceAtOnceIsQueuedOnce() {
    for (String id : List.of("1", "2")) { // without a guard row, and then with one
      assertLosesRace(1300, STALE, () -> send("S1", id, "1", "1"), () -> send("S1", id, "1", "1"));
    }
    assertEquals(0, SqlSpy.racing(() -> send("S2", "1", "1", "1"), () -> send("S2", "2", "1", "1")).code);
  }

  @Test
  void queueAndGuardChangeTogether() {
    try (var fault = db.failing("INSERT ON vidtlif")) {
      assertRolledBack(1000, "Unable to insert vantrel data last info: boom", () -> send("S1", "1", "1", "1"));
    }
  }

  @Test
  void oneBadIdFailsTheWholeDocument() {
    queue("S1");
    assertRefused(null, "Vantrel account not found", () -> server.getRequestingVantrelData("1"));
    saveAccount();
    assertRefused(null, "Invalid parameters", () -> server.getVantrelDataIdList(0));
    assertRefused(null, "Invalid parameters", () -> server.getRequestingVantrelData(""));
    assertRefused(null, "Invalid vantrel data id (id: -1)", () -> server.getRequestingVantrelData("1,-1"));
    assertRefused(null, "Vantrel data not found (id: 9)", () -> server.getRequestingVantrelData("1,9"));
    db.execute("UPDATE vidt SET dtrqdt = 'damaged'");
    assertFails(null,
        () -> server.getRequestingVantrelData("1"),
        "Decrypt error: .+", "Error: Unable to decrypt vantrel data request data (id: 1)");
  }

  @Test
  void completionLinksADeviceButNeverUnlinksIt() {
    queue("S1", "S1", "S1");
    for (int id = 1; id <= 3; id++) {
      assertEquals(0, server.completeRequestingVantrelData("" + id, id == 2));
      assertRows("SELECT sn, mod, lkd FROM vidv", id == 1 ? "S1|M|0" : "S1|M|1");
    }
    assertEquals(List.of(), server.getVantrelDataIdList(9));
    assertLog();
  }

  @Test
  void completionStopsAtTheFirstBadIdAndKeepsWhatCameBefore() {
    queue("S1", "S2", "S3");
    assertEquals(1301, server.completeRequestingVantrelData("1,9,3", true));
    assertLog("Vantrel data not found (id: 9)", "Error: Vantrel data not found (id: 9)");
    assertEquals(1001, server.completeRequestingVantrelData("2,,3", true));
    assertLog("Error: Unable to parse vantrel data id (value: , error: invalid stoi argument)");
    try (var fault = db.failing("DELETE ON vidt")) {
      assertRolledBack(
          1000, "Unable to delete vantrel data (id: 3): boom", () -> server.completeRequestingVantrelData("3", true));
    }
    assertEquals(List.of(3), server.getVantrelDataIdList(9));
    assertRows("SELECT sn FROM vidv ORDER BY sn", "S1", "S2");
  }

  @Test
  void clearingDropsQueueAndLinkButNotTheGuard() {
    queue("S1", "S2");
    server.saveLinkedVantrelDevices("S1@M,S2@M");
    assertRefused(1001, "Invalid parameters", () -> server.clearVantrelData("S1", null));
    assertEquals(0, server.clearVantrelData("S1", "M"));
    assertLog("Vantrel data cleared (model: M, sn: S1)");
    assertRows("SELECT vidt.sn, vidv.sn FROM vidt, vidv", "S2|S2");
    assertRefused(1300, STALE, () -> send("S1", "1", "1", "1"));
  }
}
