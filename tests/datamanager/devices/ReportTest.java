package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.Date;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.Device;
import zq.ordanne.quarvexserver.model.DeviceUpdateResult;
import zq.ordanne.quarvexserver.type.DeviceStatus;

class ReportTest extends HostTest {
  @BeforeEach
  void enrolDevice() {
    enrol(saveProfile("Floor"), "S1");
    saveProfile("Office");
    db.execute("UPDATE dv SET ct = 1000, ut = 2000, cksum = 'sum', als = 'Alias', stat = -1");
    log.take();
  }

  private static DeviceUpdateResult reportByArguments(
      int battery, int signal, int profileId, String numbersInChecksum) {
    return server.updateDevice("S1", MODEL, "Linux", "14", "UP1A", "2.5", battery, signal, profileId,
        Peer.checksum("deviceChecksumConstant", "S1", MODEL, "Linux", "14", "UP1A", "2.5", numbersInChecksum));
  }

  @Test
  void reportIsStoredButDoesNotMoveTheDeviceToAnotherProfile() {
    long start = System.currentTimeMillis();
    DeviceUpdateResult result = server.updateDeviceV2(report("S1", 2, "osver", "14", "btcap", " 85%", "ftsp", "3"));

    long ut = db.number("SELECT ut FROM dv");
    assertSince(start, ut);
    assertEquals(0, result.code);
    assertEquals(new Device(1, "S1", MODEL, "Android", "14", "TQ3A", "2.4", 85, -52, DeviceStatus.CONNECTED, 2, "sum",
                     1000, new Date(1000), new Date(ut), "10.0.0.7", 3, "Alias"),
        result.device);
    assertRows("SELECT * FROM dv", "1|TC52|S1|Android|14|TQ3A|2.4|85|-52|1|1|sum|1000|" + ut + "|10.0.0.7|3|Alias");
    assertLog();
  }

  @Test
  void reportWithoutAddressAndFeaturesClearsThem() {
    server.updateDeviceV2(report("S1", 1));
    assertEquals(0, server.updateDeviceV2(report("S1", 1, "ip", null, "ftsp", "")).code);
    assertRows("SELECT ip, ftsp FROM dv", "|0");

    server.updateDeviceV2(report("S1", 1));
    assertEquals(0, reportByArguments(-1, 99, 1, "-1991").code);
    assertRows("SELECT osnm, osver, oscb, agver, btcap, wfsig, ip, ftsp FROM dv", "Linux|14|UP1A|2.5|-1|99||0");
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      oscb  | ''         | 1001 | Invalid request parameters
      pfid  |            | 1001 | Invalid request parameters
      ts    |            | 1001 | Invalid request parameters
      btcap | abc        | 1001 | Unable to parse battery capacity (value: abc, error: invalid stoi argument)
      btcap | -1         | 1001 | Invalid battery capacity
      wfsig | -          | 1001 | Unable to parse wifi signal (value: -, error: invalid stoi argument)
      wfsig | 99         | 1001 | Invalid wifi signal
      pfid  | x          | 1001 | Unable to parse profile id (value: x, error: invalid stoi argument)
      pfid  | 0          | 1001 | Invalid profile id
      ftsp  | 2147483648 | 1001 | Unable to parse feature support (value: 2147483648, error: stoi argument out of range)
      ftsp  | -1         | 1001 | Invalid feature support value
      sn    | s1         | 1004 | Device not found (sn: s1)
      pfid  | -7         | 1005 | Profile not found (id: -7)
      """)
  void reportIsRefused(String member, String value, int code, String message) {
    assertRefused(code, message, () -> server.updateDeviceV2(report("S1", 1, member, value)));
  }

  @Test
  void requestThatDoesNotProveItselfIsRefused() {
    assertRefused(1001, "Data parameter is null", () -> server.updateDeviceV2(null));
    assertFails(1001,
        () -> server.updateDeviceV2(with(report("S1", 1), "btcap", "1")),
        "Error: Invalid data checksum", "Error: Fail to validate map data");
    assertRefused(1001, INVALID, () -> reportByArguments(-1, 5, 1, "429496729551"));
    assertRefused(1001, INVALID, () -> reportByArguments(1, 5, 0, "150"));
  }

  @Test
  void unenrolledDeviceMayNotReport() {
    String message = "Device has been unenrolled (sn: S1, model: TC52)";
    assertLosesRace(
        "UPDATE", 1011, message, () -> server.unenrollDevice(1), () -> server.updateDeviceV2(report("S1", 1)));
    for (int profileId : List.of(1, 99)) {
      assertRefused(1011, message, () -> server.updateDeviceV2(report("S1", profileId)));
    }
  }

  @Test
  void reportThatMeetsADeletionFindsNoDevice() {
    assertLosesRace("UPDATE", 1004, "Device not found (sn: S1)", () -> server.deleteDevice(1),
        () -> server.updateDeviceV2(report("S1", 1)));
  }

  @Test
  void databaseFailureIsNotTakenForAMiss() {
    try (var fault = db.without("pf")) {
      assertRefused(1000, "Fail to get profile: no such table: pf", () -> server.updateDeviceV2(report("S1", 1)));
    }
    try (var lock = db.writeLock()) {
      assertRefused(1000, "Fail to update device: database is locked", () -> server.updateDeviceV2(report("S1", 1)));
    }
  }
}
