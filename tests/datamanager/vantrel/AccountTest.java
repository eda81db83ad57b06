package datamanager.vantrel;

import static org.junit.jupiter.api.Assertions.*;

import org.junit.jupiter.api.Test;
import peer.Peer;
import zq.ordanne.quarvexserver.model.VantrelAccount;

class AccountTest extends VantrelService {
  @Test
  void verificationDocumentIsSealed() {
    String document = open(() -> server.getRequestingVantrelAccountVerificationData("fl\"eet", PASSWORD));
    String ts = times(document).get(0);
    assertEquals(
        json("{'usnm':'fl\\'eet','psw':'%s','ts':'%s','cksum':'%s'}", PASSWORD, ts, checksum("fl\"eet", PASSWORD, ts)),
        document);
    assertRows("SELECT * FROM viif");
    assertRefused(null, "Invalid parameters", () -> server.getRequestingVantrelAccountVerificationData("fleet", null));
  }

  @Test
  void accountIsSavedDeclaredInvalidAndSavedAgain() {
    assertEquals(new VantrelAccount("", false, false), server.getVantrelAccount());
    assertRefused(1000, "Account validity vantrel info doesn't exist", server::setVantrelAccountInvalid);
    assertRefused(1001, "Invalid parameters", () -> server.saveVantrelAccount("fleet", ""));

    assertEquals(0, server.saveVantrelAccount("fleet", PASSWORD));
    assertRows("SELECT id, val FROM viif",
        "1|" + Peer.encrypt("K3", json("{'username':'fleet','password':'%s'}", PASSWORD)), "2|1");
    assertEquals(new VantrelAccount("fleet", true, true), server.getVantrelAccount());
    assertEquals(0, server.setVantrelAccountInvalid());
    assertEquals(new VantrelAccount("fleet", true, false), server.getVantrelAccount());
    assertNotNull(server.getRequestingVantrelDeviceUnlinkingData("S", "M"));
    assertLog("Vantrel Intelligence account saved", "Account validity vantrel info has been set to invalid");

    try (var fault = db.failing("UPDATE ON viif WHEN new.id = 2")) {
      assertRolledBack(1000, "Unable to update vantrel info (account validity): boom",
          () -> server.saveVantrelAccount("other", PASSWORD));
    }
    assertEquals(0, server.saveVantrelAccount("other", PASSWORD));
    assertEquals(new VantrelAccount("other", true, true), server.getVantrelAccount());
  }

  @Test
  void unreadableAccountCountsAsNotConfigured() {
    var unconfigured = new VantrelAccount("", false, true);
    saveAccount();
    store(Peer.encrypt("K3", json("{'username':'fleet','password':''}")));
    assertFails(unconfigured, server::getVantrelAccount);
    store(Peer.encrypt("K3", json("{'username':1,'password':'%s'}", PASSWORD)));
    assertFails(unconfigured, server::getVantrelAccount, "Error: Invalid vantrel info (account)");
    store("damaged");
    assertFails(null,
        () -> server.getRequestingVantrelDeviceLinkingData("S@M"),
        "Decrypt error: .+", "Error: Unable to decrypt vantrel info (account)", "Error: Invalid vantrel account");
  }

  private static void store(String account) {
    db.execute("UPDATE viif SET val = '" + account + "' WHERE id = 1");
  }
}
