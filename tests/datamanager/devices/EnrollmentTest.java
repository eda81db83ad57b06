package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.List;
import java.util.Map;
import java.util.function.Supplier;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.Database.Condition;
import support.HostTest;
import zq.ordanne.quarvexserver.model.Device;
import zq.ordanne.quarvexserver.model.DeviceEnrollmentResult;
import zq.ordanne.quarvexserver.model.Profile;

class EnrollmentTest extends HostTest {
  private static final String SECRET = "enrollmentChecksumConstant";
  private Profile profile;
  private String code;

  @BeforeEach
  void createProfile() {
    profile = saveProfile("Floor");
    code = profile.enrollmentCode();
    log.take();
  }

  private static DeviceEnrollmentResult enrolByArguments(String code, String sn, String checksum) {
    return server.enrollDevice(code, sn, MODEL, "Android", "13", "TQ3A", "2.4", checksum);
  }

  private static String checksum(String code, String sn) {
    return Peer.checksum(SECRET, code, sn, MODEL, "Android", "13", "TQ3A", "2.4");
  }

  @Test
  void bothFormsWriteTheSameRow() {
    long start = System.currentTimeMillis();
    for (var result :
        List.of(enrolByArguments(code, "S1", checksum(code, "S1")), server.enrollDeviceV2(enrollment(code, "S2")))) {
      assertEquals(List.of(0, profile.id(), "Floor"), List.of(result.code, result.profileId, result.profileName));
    }
    assertLog("Device enrolled (model: TC52, sn: S1, profile: Floor)",
        "Device enrolled (model: TC52, sn: S2, profile: Floor)");

    for (String sn : List.of("S1", "S2")) {
      long ct = db.number("SELECT ct FROM dv WHERE sn = '" + sn + "'");
      assertSince(start, ct);
      assertRows(
          "SELECT mod, osnm, osver, oscb, agver, btcap, wfsig, stat, pfid, cksum, ut, ip, ftsp, als FROM dv WHERE sn = '"
              + sn + "'",
          "TC52|Android|13|TQ3A|2.4|0|0|2|1|" + Peer.checksum("deviceChecksumConstant", sn, MODEL, ct) + "|" + ct
              + "||0|TC52");
    }
  }

  @Test
  void textsAreStoredAndHashedAsModifiedUtf8() {
    String sn = "\0é😀";
    assertEquals(0, server.enrollDeviceV2(enrollment(code, sn)).code);
    assertRows("SELECT hex(sn) FROM dv", "C080C3A9EDA0BDEDB880");
    assertEquals(sn, server.getDeviceById(1).sn());
  }

  @Test
  void onlyAnUnenrolledDeviceEnrolsAgainAndKeepsItsRow() {
    int id = enrol(profile, "S1");
    Device before = server.getDeviceById(id);
    for (int status : new int[] {2, 0, 1, -1}) {
      server.updateDeviceStatus(id, status);
      assertRefused(1003, "Device already enrolled (sn: S1)", () -> server.enrollDeviceV2(enrollment(code, "S1")));
    }

    server.unenrollDevice(id);
    Profile other = saveProfile("Office");
    assertEquals(other.id(), server.enrollDeviceV2(enrollment(other.enrollmentCode(), "S1", "osver", "14")).profileId);
    assertRows("SELECT id, stat, pfid, osver, ct, cksum FROM dv",
        id + "|2|2|13|" + before.createdMillis() + "|" + before.checksum());
  }

  @Test
  void codeDecidesAndNameStandsInForIt() {
    saveProfile("Office");
    assertEquals("Floor", server.enrollDeviceV2(enrollment(code, "S1", "pfnm", "Office")).profileName);
    assertEquals("Office", server.enrollDeviceV2(enrollment("", "S2", "pfnm", "Office")).profileName);
    assertRefused(
        1005, "Profile not exist (code: )", () -> server.enrollDeviceV2(enrollment(null, "S3", "pfnm", "office")));
    assertRefused(1005, "Profile not exist (code: X)", () -> enrolByArguments("X", "S1", checksum("X", "S1")));
  }

  @Test
  void noDeviceJoinsAProfileThatWasJustDeleted() {
    server.unenrollDevice(enrol(profile, "Returning"));
    Map.of("New", "INSERT", "Returning", "UPDATE").forEach((sn, write) -> {
      Profile doomed = saveProfile("Doomed");
      assertLosesRace(write, 1005, "Profile not exist (code: " + doomed.enrollmentCode() + ")",
          () -> server.deleteProfile(doomed.id()), () -> server.enrollDeviceV2(enrollment(doomed.enrollmentCode(), sn)));
    });
  }

  @Test
  void ofTwoReturnsOfADeviceTheFirstWins() {
    server.unenrollDevice(enrol(profile, "S1"));
    Profile other = saveProfile("Office");
    assertLosesRace("UPDATE", 1003, "Device already enrolled (sn: S1)",
        () -> server.enrollDeviceV2(enrollment(code, "S1")),
        () -> server.enrollDeviceV2(enrollment(other.enrollmentCode(), "S1")));
    assertRows("SELECT stat, pfid FROM dv", "2|" + profile.id());
  }

  @Test
  void incompleteRequestIsRefused() {
    assertRefused(1001, INVALID, () -> server.enrollDeviceV2(null));
    Map<String, Object> valid = enrollment(code, "S1");
    for (String member : valid.keySet()) {
      for (Object value : new Object[] {null, "", 13}) {
        assertRefused(1001, INVALID, () -> server.enrollDeviceV2(with(valid, member, value)));
      }
    }
    assertRefused(1001, INVALID, () -> enrolByArguments(code, "", checksum(code, "")));
    assertRefused(1001, INVALID, () -> enrolByArguments(null, "S1", checksum("", "S1")));
  }

  @Test
  void wrongChecksumIsRefused() {
    assertRefused(1001, INVALID, () -> enrolByArguments(code, "S1", checksum(code, "S1").toUpperCase()));
    assertRefused(1001, INVALID, () -> enrolByArguments(code, "S1", checksum(code, "S2")));
    for (var request :
        List.of(with(enrollment(code, "S1"), "sn", "S2"), sealed("deviceChecksumConstant", enrollment(code, "S1")))) {
      assertFails(1001,
          () -> server.enrollDeviceV2(request), "Error: Invalid data checksum", "Error: Fail to validate map data");
    }
  }

  @Test
  void sealCoversWhatColsNamesInItsOrder() {
    var request = with(enrollment(code, "S1"), "empty", "", "number", 5, "cols", "mod,absent,,empty,number,osver,mod,",
        "cksum", Peer.checksum(SECRET, MODEL, "13", MODEL));
    assertEquals(0, server.enrollDeviceV2(request).code);
  }

  @Test
  void lockFailsTheWriteAtOnce() {
    for (var hold : List.<Supplier<Condition>>of(db::writeLock, db::readLock)) {
      try (var lock = hold.get()) {
        assertRefused(
            1000, "Unable to enroll device: database is locked", () -> server.enrollDeviceV2(enrollment(code, "S1")));
      }
    }
  }
}
