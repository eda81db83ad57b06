package datamanager.vantrel;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.profileUpdate;

import java.util.List;
import org.junit.jupiter.api.Test;
import zq.ordanne.quarvexserver.model.VantrelDevice;

class DeviceLinkTest extends VantrelService {
  /** Only the second and the last are well-formed. */
  private static final String KEYS = "S0,S1@M1,@M,S@,S@M@X,,S2@M2@";

  @Test
  void devicesQualifyByAnyOneRevisionOfTheirProfile() {
    assertEquals(List.of(), server.getNonProxyVantrelDeviceList());
    enrol(saveProfile("Once", "settingVantrelActivated", "1"), "S1");
    enrol(saveProfile("Never at once", "settingVantrelActivated", "1", "settingVantrelProxyEnabled", "1"), "S2");
    server.updateProfileV2(profileUpdate(1));
    server.updateProfileV2(profileUpdate(2));
    assertEquals(List.of("S1@TC52"), server.getNonProxyVantrelDeviceList());
  }

  @Test
  void linkingDocumentHasTheWellFormedKeys() {
    saveAccount();
    String whole = "{'acctusnm':'fleet','acctpsw':'" + PASSWORD + "','sid':'" + serverUuid() + "','dts':[%s]}";
    String document = open(() -> server.getRequestingVantrelDeviceLinkingData(KEYS));
    List<String> ts = times(document);
    assertEquals(json(whole,
                     json("{'sn':'S1','mod':'M1','ts':'%s','cksum':'%s'},{'sn':'S2','mod':'M2','ts':'%s','cksum':'%s'}",
                         ts.get(0), checksum("M1", "S1", ts.get(0)), ts.get(1), checksum("M2", "S2", ts.get(1)))),
        document);
    assertEquals(json(whole, ""), open(() -> server.getRequestingVantrelDeviceLinkingData(",")));
  }

  @Test
  void unlinkingDocumentIsSealed() {
    assertRefused(null, "Invalid parameters", () -> server.getRequestingVantrelDeviceUnlinkingData("S1", ""));
    assertRefused(null, "Vantrel account not found", () -> server.getRequestingVantrelDeviceUnlinkingData("S1", "M1"));
    saveAccount();
    String document = open(() -> server.getRequestingVantrelDeviceUnlinkingData("S1", "M1"));
    String ts = times(document).get(0);
    assertEquals(json("{'usnm':'fleet','psw':'%s','mod':'M1','sn':'S1','ts':'%s','cksum':'%s'}", PASSWORD, ts,
                     checksum("fleet", PASSWORD, "M1", "S1", ts)),
        document);
  }

  @Test
  void linkedDevicesAreRecordedOneByOne() {
    db.execute("INSERT INTO vidv VALUES ('S1', 'M1', 0, 0, 0), ('Unlinked', 'M', 0, 0, 0)");
    assertRefused(1001, "Invalid parameters", () -> server.saveLinkedVantrelDevices(""));
    assertEquals(0, server.saveLinkedVantrelDevices(KEYS));
    assertEquals(List.of(new VantrelDevice("S1", "M1", "S1@M1", true), new VantrelDevice("S2", "M2", "S2@M2", true)),
        server.getLinkedVantrelDeviceList());
    db.execute("UPDATE vidv SET ut = 0");
    assertFails(0, () -> server.saveLinkedVantrelDevices(KEYS));

    try (var fault = db.failing("INSERT ON vidv WHEN new.sn = 'S4'")) {
      assertEquals(1000, server.saveLinkedVantrelDevices("S3@M,S4@M,S5@M"));
    }
    assertLog("Error: Unable to insert vantrel device (model: M, sn: S4): boom");
    assertRows("SELECT sn FROM vidv WHERE lkd = 1", "S1", "S2", "S3");
  }

  @Test
  void onlyAOneInTheColumnIsALink() {
    db.execute("INSERT INTO vidv VALUES ('S1', 'M1', 4294967297, 0, 0), ('S2', 'M2', 1.5, 0, 0)");
    assertEquals(0, server.saveLinkedVantrelDevices("S1@M1,S2@M2"));
    assertRows("SELECT lkd FROM vidv", "1", "1");
  }
}
