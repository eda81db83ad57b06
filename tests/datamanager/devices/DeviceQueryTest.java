package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;

import java.util.Date;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.HostTest;
import support.SqlSpy;
import zq.ordanne.quarvexserver.model.Device;
import zq.ordanne.quarvexserver.model.DeviceJS;
import zq.ordanne.quarvexserver.type.DeviceStatus;

class DeviceQueryTest extends HostTest {
  private static void insertFleet(int size) {
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + size + ") "
        + "INSERT INTO dv SELECT i, 'M', 'S' || i, 'os', 'ver', 'cb', 'ag', 50, -40, 1, 1, "
        + "'sum', 1000, 1999, 'ip', 3, 'als' FROM n");
  }

  @Test
  void deviceIsFoundInEveryForm() {
    assertEquals(List.of(), server.getAllDevices());
    assertEquals(List.of(), server.getAllDeviceJSList());
    saveProfile("Floor");
    insertFleet(1);
    server.saveGroup(0, "Dock", new int[] {1});

    var device = new Device(1, "S1", "M", "os", "ver", "cb", "ag", 50, -40, DeviceStatus.CONNECTED, 1, "sum", 1000,
        new Date(1000), new Date(1999), "ip", 3, "als");
    assertEquals(device, server.getDeviceById(1));
    assertEquals(device, server.getDevice("M", "S1"));
    assertEquals(List.of(device), server.getAllDevices());

    var row = new DeviceJS(1, "S1", "M", "os", "ver", "cb", "ag", 50, -40, 1, 1, "Floor", "1970/01/01 08:00:01", "ip",
        true, "als", "Dock");
    assertEquals(row, server.getDeviceJSById(1));
    assertEquals(List.of(row), server.getAllDeviceJSList());
  }

  @Test
  void danglingReferencesShowAsEmptyAndRemoteControlNeedsBitAndAddress() {
    insertFleet(3);
    db.execute("UPDATE dv SET ip = '' WHERE id = 1", "UPDATE dv SET ftsp = 2 WHERE id = 2",
        "INSERT INTO gpdvs VALUES (9, 2, 0, 0)");
    List<DeviceJS> rows = server.getAllDeviceJSList();
    assertEquals(List.of("||false", "||false", "||true"),
        rows.stream()
            .map(row -> row.profileName() + "|" + row.groupName() + "|" + row.remoteControlSupported())
            .toList());
    assertEquals(rows.get(1), server.getDeviceJSById(2));
  }

  @Test
  void missAnswersNull() {
    insertFleet(1);
    assertRefused(null, "Device not found (id: 0)", () -> server.getDeviceById(0));
    assertRefused(null, "Device not found (id: 2)", () -> server.getDeviceJSById(2));
    assertRefused(null, "Device not found (model: S1, sn: M)", () -> server.getDevice("S1", "M"));
    assertRefused(null, INVALID, () -> server.getDevice("M", ""));
    try (var fault = db.without("gp")) {
      assertRefused(null, "Fail to get all group list: no such table: gp", server::getAllDeviceJSList);
    }
  }

  @Test
  void unknownStatusFailsOnlyTheFormWithTheEnum() {
    insertFleet(2);
    server.updateDeviceStatus(2, 42);
    assertFails(
        null, server::getAllDevices, "Error: Fail to establish device status", "Error: Fail to establish device");
    assertEquals(42, server.getAllDeviceJSList().get(1).status());
  }

  @Test
  void textsWrittenByOtherToolsArriveAsCharacters() {
    insertFleet(1);
    db.execute("UPDATE dv SET als = CAST(x'41F09F988042FF43E695' AS TEXT)");
    assertEquals("A😀B\uFFFDC\uFFFD", server.getDeviceById(1).alias());
  }

  @Test
  void rowsShareNoTextThatDiffersInAnyByte() {
    // As stored: U+0000 in the host's form, a sequence cut short by a wrong byte, and four-byte UTF-8 in either form.
    List<String> stored = List.of("41C08042", "41C08043", "E695B0", "E695FF", "41C08042", "F09F9880", "EDA0BDEDB880");
    insertFleet(stored.size());
    for (int i = 0; i < stored.size(); i++) {
      String text = "CAST(x'" + stored.get(i) + "' AS TEXT)";
      db.execute("UPDATE dv SET mod = " + text + ", osver = " + text + " WHERE id = " + (i + 1));
    }

    List<String> expected = List.of("A\0B", "A\0C", "数", "\uFFFD\uFFFD", "A\0B", "😀", "😀");
    List<DeviceJS> rows = server.getAllDeviceJSList();
    assertEquals(expected, rows.stream().map(DeviceJS::model).toList());
    assertEquals(expected, rows.stream().map(DeviceJS::osVersion).toList());
    for (DeviceJS row : rows) assertEquals(row, server.getDeviceJSById(row.id()));
  }

  @Test
  void largeFleetIsListedWithThreeQueries() {
    int size = 100_000;
    insertFleet(size);
    db.execute("INSERT INTO gp SELECT id, 'G' || id, 0, 0 FROM dv WHERE id <= 1000",
        "INSERT INTO gpdvs SELECT id % 1000 + 1, id, 0, 0 FROM dv");

    List<String> statements = SqlSpy.statementsOf(() -> {
      List<DeviceJS> rows = server.getAllDeviceJSList();
      assertEquals(size, rows.size());
      for (int id = 1; id <= size; id++) {
        assertEquals("S" + id + "G" + (id % 1000 + 1), rows.get(id - 1).sn() + rows.get(id - 1).groupName());
      }
    });
    assertEquals(3, statements.size());
    assertEquals(size, server.getAllDevices().size());
  }
}
