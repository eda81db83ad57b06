package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;

import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.HostTest;
import zq.ordanne.quarvexserver.model.*;

class GroupTest extends HostTest {
  /** Devices 1 and 2 are in group 1. Of the others, 5 is unenrolled and 6 excluded. */
  @BeforeEach
  void createFleet() {
    Profile floor = saveProfile("Floor");
    saveProfile("Office");
    for (int id = 1; id <= 6; id++) enrol(floor, "S" + id);
    server.unenrollDevice(5);
    server.updateDeviceStatus(6, -1);
    log.take();
    assertEquals(new Group(1, "A"), save(0, "A", 1, 2).group);
  }

  private static GroupSavingResult save(int id, String name, int... deviceIds) {
    return server.saveGroup(id, name, deviceIds);
  }

  @Test
  void membersAreReplacedAndListed() {
    assertEquals(new Group(1, "A"), save(1, "Renamed", 2, 3).group);
    assertEquals(new Group(2, "a"), save(0, "a").group);
    db.execute("UPDATE gp SET ut = 0");

    assertEquals(List.of(new Group(1, "A"), new Group(2, "a")), server.getAllGroups());
    assertEquals(List.of(new GroupJS(1, "A", 2, "1970/01/01 08:00:00"), new GroupJS(2, "a", 0, "1970/01/01 08:00:00")),
        server.getGroupJSList());
    assertEquals(List.of(2, 3), server.getGroupDeviceIdList(1));
    assertEquals(List.of(1, 4), server.getNonGroupedDeviceIdList());
    assertEquals(List.of(new GroupDevices(1, 2), new GroupDevices(1, 3)), server.getAllGroupDevicesList());
    assertLog();

    assertRefused(null, "Invalid group id (0)", () -> server.getGroupDeviceIdList(0));
    assertRefused(null, "Group not exist (id: 9)", () -> server.getGroupDeviceIdList(9));
  }

  @Test
  void refusedSaveChangesNothing() {
    assertRefused(1001, INVALID, () -> save(-1, "B"));
    assertRefused(1001, INVALID, () -> save(0, ""));
    assertRefused(1001, INVALID, () -> save(1, null));
    assertRefused(1001, INVALID, () -> server.saveGroup(1, "", null));
    assertRefused(1023, "Group not found (id: 9)", () -> save(9, ""));
    assertRolledBack(1022, "Group name existed (A)", () -> save(0, "A"));
    assertRolledBack(1001, "Device has group (device id: 1)", () -> save(0, "B", 3, 1));
    assertRolledBack(1001, "Device has group (device id: 3)", () -> save(1, "", 3, 3));
    for (int inactive : new int[] {5, 6, 7}) {
      assertRolledBack(1004, "Device is invalid (id: " + inactive + ")", () -> save(1, "", 3, inactive));
    }
    server.updateDeviceStatus(1, -1);
    assertRolledBack(1004, "Device is invalid (id: 1)", () -> save(0, "B", 1)); // before its group counts
  }

  @Test
  void onlyAnEmptyGroupIsDeleted() {
    assertRefused(1001, "Invalid parameters for deleting group", () -> server.deleteGroup(0));
    assertRefused(1023, "Group not found (id: 9)", () -> server.deleteGroup(9));
    assertRefused(1024, "Unable to delete group because it still contains devices", () -> server.deleteGroup(1));
    save(1, "");
    assertLosesRace("DELETE", 1024, "Unable to delete group because it still contains devices", () -> save(1, "", 3),
        () -> server.deleteGroup(1));
    save(1, "");
    assertEquals(0, server.deleteGroup(1));
    assertLog("Group deleted successfully (name: A)");
    assertEquals(List.of(), server.getAllGroups());
  }

  @Test
  void profileIsAssignedToAllMembersOrToNone() {
    save(0, "B", 3);
    assertFails(1001, () -> server.assignProfile(2, new int[0]));
    assertFails(1001, () -> server.assignProfile(2, null));
    assertFails(1001, () -> server.assignProfile(0, new int[] {1}));
    assertRefused(1001, "Profile not found (id: 9)", () -> server.assignProfile(9, new int[] {1}));
    db.execute("INSERT INTO gpdvs VALUES (8, 77, 0, 0)");
    assertRolledBack(1001, "Device not found (id: 77)", () -> server.assignProfile(2, new int[] {1, 8}));

    assertEquals(0, server.assignProfile(2, new int[] {2, 9, 1}));
    assertLog("Profile assigned successfully (profile id: 2, group ids: 2, 9, 1)");
    assertRows("SELECT pfid FROM dv ORDER BY id", "2", "2", "2", "1", "0", "1");
  }

  @Test
  void nothingIsAttachedToWhatWasJustDeleted() {
    save(0, "B");
    assertLosesRace(1023, "Group not found (id: 2)", () -> server.deleteGroup(2), () -> save(2, "", 3));
    assertLosesRace(1001, "Profile not found (id: 2)",
        () -> server.deleteProfile(2), () -> server.assignProfile(2, new int[] {1}));
  }
}
