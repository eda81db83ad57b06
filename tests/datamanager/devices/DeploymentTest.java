package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;
import static zq.ordanne.quarvexserver.type.DeploymentStatus.*;

import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import support.HostTest;
import support.SqlSpy;
import zq.ordanne.quarvexserver.model.*;

class DeploymentTest extends HostTest {
  /** Profile 1 has the revisions 1 and 3, and profile 2 has revision 2. Device 1 is unenrolled. */
  @BeforeEach
  void createFleet() {
    Profile floor = saveProfile("Floor");
    saveProfile("Office");
    server.updateProfileV2(profileUpdate(1));
    server.unenrollDevice(enrol(floor, "Gone"));
    enrol(floor, "S2");
    enrol(floor, "S3");
    log.take();
  }

  private static DeploymentUpdateResult deploy(int profileId, int revisionId, int status, int progress) {
    return server.updateDeployment("S2", MODEL, profileId, revisionId, status, progress, "-");
  }

  @Test
  void progressIsKeptPerDevice() {
    var downloading = new DeviceDeployRecord(2, "S2", MODEL, "Android", "13", 3, DOWNLOADING, 40);
    assertEquals(downloading, deploy(1, 3, 2, 40).deviceDeployRecord);
    assertEquals(new DeployRecord(1, 2, 3, DOWNLOADING, 40), server.getDeployRecord(MODEL, "S2"));
    assertEquals(new DeployRecord(0, 1, 0, NONE, -1), server.getDeployRecord(MODEL, "Gone"));
    assertEquals(List.of(downloading, new DeviceDeployRecord(3, "S3", MODEL, "Android", "13", 0, NONE, 0)),
        server.getDeviceDeployRecords(1));
    assertEquals(List.of(), server.getDeviceDeployRecords(2));
    assertLog();
  }

  @Test
  void finalStatusStandsUntilAnotherRevisionComes() {
    deploy(1, 1, 3, 90);
    assertEquals(SUCCEEDED, deploy(1, 1, 4, 100).deviceDeployRecord.status());
    assertFails(0, () -> deploy(1, 1, 2, 10));
    assertEquals(FAILED, deploy(1, 3, 5, 7).deviceDeployRecord.status());
    assertFails(0, () -> deploy(1, 3, 4, 100));
    assertRows("SELECT id, did, pfrid, stat, pgs FROM dprec", "1|2|3|5|7");
  }

  @Test
  void finalStatusStandsAgainstAReportThatReadTheRowBeforeIt() {
    deploy(1, 1, 2, 10);
    DeploymentUpdateResult late = SqlSpy.before("UPDATE", () -> deploy(1, 1, 4, 100), () -> deploy(1, 1, 2, 50));
    assertEquals(List.of(0, SUCCEEDED), List.of(late.code, late.deviceDeployRecord.status()));
    assertRows("SELECT pfrid, stat, pgs FROM dprec", "1|4|100");
  }

  @Test
  void storedReportSucceedsEvenWithoutItsRecord() {
    assertEquals(new DeviceDeployRecord(0, "", "", "", "", 0, NONE, 0), deploy(2, 2, 1, 5).deviceDeployRecord);
    assertRows("SELECT did, pfrid FROM dprec", "2|2");

    DeploymentUpdateResult unknownStatus = deploy(1, 1, 99, 5);
    assertEquals(0, unknownStatus.code);
    assertNull(unknownStatus.deviceDeployRecord);
    assertLog("Error: Fail to establish deployment status", "Unable to establish device deploy record obj");
    assertRows("SELECT stat FROM dprec", "99");
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      S2   | 0 | 1 |  2 | -  | 1001 | Invalid parameters for update deployment
      S2   | 1 | 1 |  0 | '' | 1001 | Invalid parameters for update deployment
      S2   | 1 | 1 |  0 | -  | 1001 | Invalid deployment status for update deployment (status: 0)
      S2   | 1 | 1 | -1 | -  | 1001 | Invalid deployment status for update deployment (status: -1)
      S9   | 1 | 9 |  2 | -  | 1004 | Device not found (sn: S9, model: TC52)
      Gone | 1 | 9 |  2 | -  | 1011 | Device has been unenrolled (sn: Gone, model: TC52)
      S2   | 1 | 9 |  2 | -  | 1012 | Profile revision not found (profile revision id: 9)
      S2   | 1 | 2 |  2 | -  | 1013 | Profile revision profile id not match (profile revision profile id: 2, profile id: 1)
      """)
  void reportIsRefused(String sn, int profileId, int revisionId, int status, String extra, int code, String message) {
    assertRefused(code, message, () -> server.updateDeployment(sn, MODEL, profileId, revisionId, status, 0, extra));
  }

  @Test
  void otherFailuresNameTheirStep() {
    assertRefused(null, "Invalid profile id (id: 0)", () -> server.getDeviceDeployRecords(0));
    assertRefused(null, INVALID, () -> server.getDeployRecord(null, "S2"));
    assertRefused(null, "Device not found (model: S2, sn: TC52)", () -> server.getDeployRecord("S2", MODEL));
    try (var lock = db.writeLock()) {
      assertRefused(1000, "Unable to insert deploy record (device id: 2, profile revision id: 3): database is locked",
          () -> deploy(1, 3, 2, 0));
    }
  }
}
