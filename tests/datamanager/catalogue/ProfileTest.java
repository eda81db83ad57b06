package datamanager.catalogue;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.Date;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import support.HostTest;
import zq.ordanne.quarvexserver.model.*;
import zq.ordanne.quarvexserver.type.ProfileStatus;

class ProfileTest extends HostTest {
  /** The ids are made to differ, so that a mix-up shows: the APK is package 3, file 2 and file revision 4. */
  private static final Object[] CONTENT = {"ryxFileId", "1", "ryxFileRevisionId", "3", "apps",
      json("[{'pmsgtd':true,'revId':1,'pkgId':3,'other':0},{'pkgId':3,'revId':1,'pmsgtd':false}]"), "blAppLsts",
      json("[{'id':2},{'id':1},{'id':2}]"), "settingVantrelActivated", "1"};

  @BeforeEach
  void fillCatalogue() {
    for (String content : List.of("one", "two", "three")) uploadConfiguration("floor.ryx", content);
    server.saveAppList(newBlockList("Games", "a.chess", "a.go"));
    server.saveAppList(newBlockList("Chess", "a.chess"));
    uploadApk("scan.apk", "a.scan", "1.2");
    db.execute("UPDATE al SET ut = 0");
    log.take();
  }

  @Test
  void savedProfileIsReadBackWhole() {
    long start = System.currentTimeMillis();
    Profile profile = saveProfile("Floor", CONTENT);
    assertLog("Save profile successfully (name: Floor)");
    assertSince(start, profile.created().getTime());
    assertTrue(profile.enrollmentCode().matches("[0-9A-Z]{24}"));
    assertEquals(
        new Profile(1, "Floor", ProfileStatus.SAVED, profile.enrollmentCode(), profile.created(), profile.created()),
        profile);
    assertEquals(profile, server.getProfileById(1));
    assertRows("SELECT alid FROM pfals ORDER BY rowid", "2", "1");
    assertRows("SELECT pfrid, tp, stid, val FROM pfsts ORDER BY rowid", "1|1|1001|1", "1|1|1002|0");

    enrol(profile, "S1");
    enrol(profile, "S2");
    String updated = localTime(profile.updated().getTime());
    assertEquals(List.of(new ProfileJS(1, "Floor", 1, profile.enrollmentCode(), 1, 3, 2, updated)),
        server.getAllProfileJSList());

    ProfileDetail detail = server.getProfileDetail(1);
    assertEquals(new ProfileDetail.Summary(1, "Floor", 1, "1", 1, 1, 3, "floor.ryx", 2, updated), detail.summary);
    assertEquals(List.of(true, false), List.of(detail.vantrelSettings.activated, detail.vantrelSettings.proxyEnabled));
    assertEquals(List.of(new ProfileAppInfo(3, "a.scan", 1, "1.2", 7, true, 2, 4, "scan.apk"),
                     new ProfileAppInfo(3, "a.scan", 1, "1.2", 7, false, 2, 4, "scan.apk")),
        detail.apps);
    assertEquals(Set.of(new ProfileAppListInfo(1, 1, "Games", localTime(0), List.of("a.chess", "a.go")),
                     new ProfileAppListInfo(2, 1, "Chess", localTime(0), List.of("a.chess"))),
        Set.copyOf(detail.blAppLsts));
  }

  @Test
  void onlyAOneInTheColumnIsAnAppFlag() {
    saveProfile("Floor", CONTENT);
    db.execute(
        "UPDATE pfaps SET pmsgtd = 4294967297 WHERE pmsgtd = 1", "UPDATE pfaps SET pmsgtd = 1.5 WHERE pmsgtd = 0");
    assertEquals(List.of(false, false), server.getProfileDetail(1).apps.stream().map(ProfileAppInfo::pmsgtd).toList());
  }

  @Test
  void updateAddsARevisionAndKeepsNameAndCode() {
    Profile created = saveProfile("Floor", CONTENT);
    db.execute("UPDATE pfrev SET ver = '12'", "UPDATE pf SET stat = 0, ut = 5");
    log.take();

    // The linked revision is an APK's, which is not checked, and which is then not shown as a configuration file.
    Profile updated = server
                          .updateProfileV2(profileUpdate(1, "action", " 2x", "profileName", "Other",
                              "ryxFileRevisionId", "4", "settingVantrelProxyEnabled", "1"))
                          .profile;
    assertLog("Save profile successfully (name: Floor)");
    assertSince(created.updated().getTime(), updated.updated().getTime());
    assertEquals(
        new Profile(1, "Floor", ProfileStatus.SAVED, created.enrollmentCode(), created.created(), updated.updated()),
        updated);
    assertEquals(updated, server.getProfileById(1));

    Date saved = new Date(db.number("SELECT ct FROM pfrev WHERE id = 2"));
    assertEquals(new ProfileRevision(2, 1, "13", saved, saved), server.getLatestProfileRevision(1));
    assertRows("SELECT pfrid, frid FROM pffls", "1|3", "2|4");
    ProfileDetail detail = server.getProfileDetail(1);
    assertEquals(new ProfileDetail.Summary(1, "Floor", 1, "13", 2, 0, 0, "", 0, localTime(updated.updated().getTime())),
        detail.summary);
    assertEquals(List.of(List.of(), List.of(), false, true),
        List.of(detail.apps, detail.blAppLsts, detail.vantrelSettings.activated, detail.vantrelSettings.proxyEnabled));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      profileId                  |       | 1001 | Invalid request parameters
      blAppLsts                  | ''    | 1001 | Invalid request parameters
      profileName                |       | 1001 | Invalid request parameters
      action                     | 3     | 1001 | Invalid request parameters
      settingVantrelProxyEnabled | '1 '  | 1001 | Invalid request parameters
      action                     | x2    | 1001 | Unable to parse profile action (value: x2, error: invalid stoi argument)
      profileId                  | x     | 1001 | Unable to parse profile id (value: x, error: invalid stoi argument)
      ryxFileId                  | x     | 1001 | Unable to parse ryx file id (value: x, error: invalid stoi argument)
      ryxFileRevisionId          | x     | 1001 | Unable to parse ryx file revision id (value: x, error: invalid stoi argument)
      action                     | 2     | 1001 | Invalid parameters for updating profile
      ryxFileRevisionId          | 0     | 1001 | Invalid parameters for updating profile
      profileName                | Taken | 1006 | Profile name existed (name: Taken)
      ryxFileId                  | 9     | 1007 | File not found (id: 9)
      ryxFileRevisionId          | 9     | 1008 | File revision not found (id: 9)
      """)
  void saveIsRefused(String member, String value, int code, String message) {
    saveProfile("Taken");
    assertRefused(code, message, () -> server.updateProfileV2(with(newProfile("Floor", CONTENT), member, value)));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      apps      | [                                       | Unable to parse apps
      apps      | {}                                      | Invalid data of apps
      apps      | [1]                                     | Invalid data of app
      apps      | [{"pkgId":3,"revId":1,"pmsgtd":1}]      | Invalid data of app
      apps      | [{"pkgId":3,"revId":1.0,"pmsgtd":true}] | Invalid data of app
      apps      | [{"pkgId":0,"revId":1,"pmsgtd":true}]   | Invalid data of app
      blAppLsts | [] []                                   | Unable to parse blapplsts
      blAppLsts | 1                                       | Invalid data of blapplsts
      blAppLsts | [{"id":1},{"id":"1"}]                   | Invalid data of blapplst
      """)
  void malformedListIsRefused(String member, String value, String reason) {
    assertRefused(1001,
        "Unable to parse " + member.toLowerCase() + " data (value: " + value + ", error: " + reason + ")",
        () -> server.updateProfileV2(newProfile("Floor", member, value)));
  }

  @Test
  void saveIsWholeOrAbsent() {
    Map<String, Object> request = newProfile("Floor", CONTENT);
    assertRolledBack(1000, "Apk package id is invalid (apk revision id: 1, valid package id: 3, invalid package id: 2)",
        () -> server.updateProfileV2(with(request, "apps", json("[{'pkgId':2,'revId':1,'pmsgtd':true}]"))));
    assertRolledBack(1000, "App list not found (id: 9, type: 1)",
        () -> server.updateProfileV2(with(request, "blAppLsts", json("[{'id':9}]"))));
    try (var fault = db.failing("INSERT ON pfsts")) {
      assertRolledBack(1000, "Unable to insert profile settings: boom", () -> server.updateProfileV2(request));
    }
    try (var lock = db.readLock()) {
      assertRolledBack(1000, COMMIT_LOCKED, () -> server.updateProfileV2(request));
    }
    assertLosesRace(
        1008, "File revision not found (id: 3)", () -> server.deleteFile(1), () -> server.updateProfileV2(request));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      0          | Invalid profile revision version (revision version: 0)
      2147483647 | Invalid profile revision version (revision version: 2147483647)
      v1         | Unable to parse latest profile version (version: v1, error: invalid stoi argument)
      """)
  void revisionNumberWithoutASuccessorFailsTheUpdate(String latest, String message) {
    saveProfile("Floor");
    db.execute("UPDATE pfrev SET ver = '" + latest + "'");
    assertRolledBack(1000, message, () -> server.updateProfileV2(profileUpdate(1)));
  }

  @Test
  void missingProfileIsNamed() {
    assertEquals(List.of(), server.getAllProfileJSList());
    assertRefused(1001, "Data parameter is null", () -> server.updateProfileV2(null));
    assertRefused(1005, "Profile not found (id: 9)", () -> server.updateProfileV2(profileUpdate(9)));
    assertRefused(null, "Invalid profile id (id: -3)", () -> server.getProfileDetail(-3));
    assertRefused(null, "Profile not found (id: 9)", () -> server.getProfileById(9));
    assertRefused(null, "Latest profile revision not found (id: 9)", () -> server.getLatestProfileRevision(9));
    assertRefused(1001, "Invalid parameters for deleting profile", () -> server.deleteProfile(0));
    assertRefused(1005, "Profile not found (id: 9)", () -> server.deleteProfile(9));
  }

  @Test
  void failedInnerQueryOfTheDetailKeepsItsMessage() {
    saveProfile("Floor", CONTENT);
    try (var fault = db.without("alaps")) {
      assertRefused(null,
          "Unable to get profile blacklist app list info list (profile rev id: 1): no such table: alaps",
          () -> server.getProfileDetail(1));
    }
  }

  @Test
  void deletionTakesEveryRevisionAndNothingElse() {
    saveProfile("Other", CONTENT);
    List<String> before = db.dump().stream().filter(row -> !row.startsWith("sqlite_sequence")).toList();
    saveProfile("Floor", CONTENT);
    server.updateProfileV2(profileUpdate(2, CONTENT));
    try (var fault = db.failing("DELETE ON pfals")) {
      assertRolledBack(
          1000, "Unable to delete profile app lists (profile revision id: 2): boom", () -> server.deleteProfile(2));
    }

    assertEquals(0, server.deleteProfile(2));
    assertLog("Delete profile successfully (name: Floor)");
    assertEquals(before, db.dump().stream().filter(row -> !row.startsWith("sqlite_sequence")).toList());
  }

  @Test
  void profileWithDevicesIsNotDeleted() {
    String message = "Unable to delete profile because it still contains devices";
    Profile profile = saveProfile("Floor");
    assertLosesRace(1009, message, () -> enrol(profile, "S1"), () -> server.deleteProfile(1));
    server.updateDeviceStatus(1, 3);
    assertRefused(1009, message, () -> server.deleteProfile(1));
  }
}
