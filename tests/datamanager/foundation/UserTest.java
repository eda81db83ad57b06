package datamanager.foundation;

import static org.junit.jupiter.api.Assertions.*;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.User;
import zq.ordanne.quarvexserver.model.UserJS;
import zq.ordanne.quarvexserver.type.UserRole;

class UserTest extends HostTest {
  private static final String PASSWORD = "winter2026";

  private static String digest(String password) {
    return Peer.checksum("passwordSalt", password);
  }

  private static void createMaria() {
    assertEquals(0, server.saveUser(0, "maria", PASSWORD, PASSWORD, 2));
  }

  @Test
  void passwordsAreDigestedAsTheJvmHandsThemOver() {
    for (String password : List.of("", PASSWORD, "é\0😀\ud800")) {
      assertEquals(digest(password), server.encodePassword(password));
      assertTrue(server.validatePassword(password, digest(password)));
    }
    assertFalse(server.validatePassword(PASSWORD, digest(PASSWORD).toUpperCase()));
    assertFalse(server.validatePassword(null, digest("")));
    assertFalse(server.validatePassword("", null));
    assertNull(server.encodePassword(null));
    assertLog();
  }

  @Test
  void accountIsCreatedChangedAndDeleted() {
    createMaria();
    assertEquals(0, server.saveUser(0, "Maria@x_y.z-1", PASSWORD, PASSWORD, 4));
    assertLog("User saved successfully (username: maria)", "User saved successfully (username: Maria@x_y.z-1)");
    assertEquals(List.of(new UserJS(2, "maria", 2), new UserJS(3, "Maria@x_y.z-1", 4)), server.getUserJSList());
    assertEquals(
        new User(Peer.checksum("userNameSalt", "maria"), digest(PASSWORD), UserRole.MANAGER), server.getUser("maria"));
    assertEquals(UserRole.ADMIN, server.getUser("admin").role());
    assertRows("SELECT enm FROM usr WHERE id = 2", Peer.encrypt("K1", "maria"));

    assertFails(0, () -> server.saveUser(2, "maria", "", "", 2), "User saved successfully (username: maria)");
    assertEquals(0, server.saveUser(2, "maria", "summer2027", "summer2027", 4));
    assertEquals(digest("summer2027"), server.getUser("maria").passwordDigest());
    assertEquals(UserRole.VIEWER, server.getUser("maria").role());

    log.take();
    assertEquals(0, server.deleteUser(2));
    assertLog("User deleted successfully (username: maria, id: 2)");
    assertRefused(null, "User not found (username: maria)", () -> server.getUser("maria"));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      -1 | bob   | winter2026 | winter2026 | 2 | 1001 | Invalid request parameters
       0 |       | winter2026 | winter2026 | 2 | 1001 | Invalid request parameters
       0 | b b   | winter2026 | winter2026 | 2 | 1001 | Invalid request parameters
       0 | bób   | winter2026 | winter2026 | 2 | 1001 | Invalid request parameters
       0 | AdMin | ''         | ''         | 3 | 1030 | Invalid request parameters
       0 | AdMin | winter2026 | winter2026 | 0 | 1001 | Invalid request parameters
       7 | admin | winter2026 | winter2026 | 2 | 1001 | Invalid request parameters
       0 | bob   | winter2026 | ''         | 2 | 1001 | Invalid request parameters
       0 | bob   | winter2026 | other      | 1 | 1001 | Invalid request parameters
       0 | bob   | weak       | other      | 2 | 1028 | Password confirmation does not match
       0 | bob   | weak       | weak       | 2 | 1018 | New password does not meet password requirement
       0 | maria | winter2026 | winter2026 | 2 | 1029 | User already existed (username: maria)
       9 | maria | ''         | ''         | 2 | 1019 | User not found (id: 9)
       1 | maria | ''         | ''         | 2 | 1001 | Invalid request parameters
       2 | Maria | ''         | ''         | 4 | 1001 | Invalid request parameters
       2 | maria |            | ''         | 4 | 1001 | Invalid request parameters
      """)
  void saveIsRefused(int id, String name, String password, String confirmation, int role, int code, String message) {
    createMaria();
    assertRefused(code, message, () -> server.saveUser(id, name, password, confirmation, role));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      maria |            | summer2027 | summer2027 | 1001 | Invalid request parameters
      maria | winter2026 | winter2026 | other      | 1016 | New password confirmation does not match
      maria | weak       | weak       | weak       | 1017 | New password equals to current password
      bob   | winter2026 | weak       | weak       | 1018 | New password does not meet password requirement
      %s{}  | winter2026 | summer2027 | summer2027 | 1019 | User not found (name: %s{})
      maria | winter2025 | summer2027 | summer2027 | 1020 | Current password is not correct
      """)
  void changeOfCredentialIsRefused(
      String name, String current, String next, String confirmation, int code, String message) {
    createMaria();
    assertRefused(code, message, () -> server.changeUserCredential(name, current, next, confirmation));
  }

  @Test
  void administratorChangesThePasswordAndHasItReset() {
    String defaultPassword = Peer.secret("defaultAdminPassword");
    assertEquals(0, server.changeUserCredential("admin", defaultPassword, PASSWORD, PASSWORD));
    assertRows("SELECT pswd FROM usr", digest(PASSWORD));
    assertEquals(0, server.resetAdminPasswordToDefault());
    assertRows("SELECT pswd FROM usr", digest(defaultPassword));
    assertLog();

    db.execute("DELETE FROM usr");
    assertRefused(1019, "User not found (name: admin)", server::resetAdminPasswordToDefault);
  }

  @Test
  void deletionIsRefused() {
    assertRefused(1001, INVALID, () -> server.deleteUser(0));
    assertRefused(1001, INVALID, () -> server.deleteUser(1));
    assertRefused(1019, "User not found (id: 2)", () -> server.deleteUser(2));
  }

  @Test
  void failedChangeOfRoleTakesThePasswordBack() {
    createMaria();
    try (var fault = db.failing("UPDATE OF rol ON usr")) {
      assertRolledBack(1000, "Unable to update user role (user id: 2): boom",
          () -> server.saveUser(2, "maria", "summer2027", "summer2027", 4));
    }
  }

  @Test
  void damagedRowFailsWithItsCause() {
    createMaria();
    db.execute("UPDATE usr SET enm = '', rol = 3 WHERE id = 2");
    assertFails(null, server::getUserJSList, "Decrypt error: .+", "Error: Unable to decrypt username");
    assertFails(
        1000, () -> server.deleteUser(2), "Decrypt error: .+", "Error: Unable to decrypt username (user id: 2)");
    assertFails(
        null, () -> server.getUser("maria"), "Error: Invalid user role (3)", "Error: Unable to establish user");
  }
}
