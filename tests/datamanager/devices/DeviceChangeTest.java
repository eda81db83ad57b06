package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import support.HostTest;
import zq.ordanne.quarvexserver.model.Device;
import zq.ordanne.quarvexserver.type.DeviceStatus;

class DeviceChangeTest extends HostTest {
  @BeforeEach
  void enrolGroupedDevice() {
    enrol(saveProfile("Floor"), "S1");
    server.saveGroup(0, "Dock", new int[] {1});
    server.updateDeployment("S1", MODEL, 1, 1, 2, 50, "-");
    db.execute("UPDATE dv SET ut = 2000");
    log.take();
  }

  @Test
  void anyStatusIsStored() {
    assertEquals(0, server.updateDeviceStatus(1, 42));
    assertRows("SELECT stat, pfid, ut > 2000 FROM dv", "42|1|1");
    assertFails(1004, () -> server.updateDeviceStatus(9, 1));
    assertRefused(1000, "Invalid device id", () -> server.updateDeviceStatus(0, 1));
    try (var lock = db.writeLock()) {
      assertRefused(
          1000, "Fail to update device status (id: 1) : database is locked", () -> server.updateDeviceStatus(1, 1));
    }
  }

  @Test
  void unenrollmentLeavesProfileAndGroup() {
    Device device = server.unenrollDevice(1).device;
    assertEquals(List.of(DeviceStatus.UNENROLLED, 0), List.of(device.status(), device.profileId()));
    assertEquals(server.getDeviceById(1), device);
    assertRows("SELECT * FROM gpdvs");
    assertEquals(0, server.unenrollDevice(1).code);
    assertLog();
  }

  @Test
  void deletionAnswersTheDeviceAsItWasAndLeavesItsDeployment() {
    Device before = server.getDeviceById(1);
    assertEquals(before, server.deleteDevice(1).device);
    assertRows("SELECT (SELECT count(*) FROM dv), (SELECT count(*) FROM gpdvs), did FROM dprec", "0|0|1");
    assertLog();
  }

  @Test
  void retirementIsRefusedOrRolledBackWhole() {
    assertRefused(null, "Invalid device id", () -> server.unenrollDevice(0));
    assertRefused(null, "Invalid device id", () -> server.deleteDevice(0));
    assertRefused(1004, "Device not found (id: -4)", () -> server.unenrollDevice(-4));
    try (var fault = db.failing("UPDATE ON dv")) {
      assertRolledBack(1000, "Fail to unenroll device (id: 1) : boom", () -> server.unenrollDevice(1));
    }
    try (var fault = db.failing("DELETE ON dv")) {
      assertRolledBack(1000, "Fail to delete device (id: 1) : boom", () -> server.deleteDevice(1));
    }
    try (var lock = db.readLock()) {
      assertRolledBack(1000, COMMIT_LOCKED, () -> server.deleteDevice(1));
    }
  }

  @Test
  void newAliasComesWithTheEarlierUpdateTime() {
    String alias = "Shelf_A-01234567890z";
    Device device = server.updateDeviceSettings(Map.of("deviceId", "1x", "deviceAlias", alias)).device;
    assertEquals(List.of(alias, 2000L), List.of(device.alias(), device.updated().getTime()));
    assertRows("SELECT als, ut > 2000 FROM dv", alias + "|1");
    assertLog("Device settings updated successfully (sn: S1, model: TC52)");
    assertRefused(
        1001, "Invalid data parameter for updating device settings", () -> server.updateDeviceSettings(null));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      1  |                       | 1001 | Invalid parameters for updating device settings
      '' | 'a b'                 | 1001 | Invalid parameters for updating device settings
      x  | ''                    | 1021 | Invalid parameters for updating device settings
      1  | 123456789012345678901 | 1021 | Invalid parameters for updating device settings
      1  | café                  | 1021 | Invalid parameters for updating device settings
      x  | A                     | 1001 | Unable to parse device id (value: x, error: invalid stoi argument)
      0  | A                     | 1001 | Invalid parameters for updating device settings
      9  | A                     | 1004 | Device not found (id: 9)
      """)
  void settingsAreRefused(String id, String alias, int code, String message) {
    assertRefused(
        code, message, () -> server.updateDeviceSettings(with(Map.of(), "deviceId", id, "deviceAlias", alias)));
  }
}
