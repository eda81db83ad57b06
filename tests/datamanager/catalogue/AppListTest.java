package datamanager.catalogue;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import support.HostTest;
import zq.ordanne.quarvexserver.model.*;

class AppListTest extends HostTest {
  private static final String LINKED = "Unable to delete app list for being linked to profile (id: 1)";

  @BeforeEach
  void createList() {
    AppList list = server.saveAppList(newBlockList("Games", "a.chess", "a.go")).appList;
    assertEquals(new AppList(1, "Games", 1, localTime(db.number("SELECT ut FROM al"))), list);
    assertEquals(List.of(list), server.getAppList(1));
    assertLog("Save app list successfully (name: Games)");
    db.execute("UPDATE al SET ut = 0");
  }

  @Test
  void updateReplacesTheAppsAndAnswersTheEarlierTime() {
    String apps = json("[{'pkg':' a.go\\t','name':' Go \\ud83d\\ude00'},{'pkg':'a.go','name':'Again'},"
        + "{'pkg':'zq.ordanne.quarvex ','name':'Agent'},{'pkg':'  ','name':''}]");
    AppListSavingResult result = server.saveAppList(with(blockListUpdate(1), "appListName", "Renamed", "apps", apps));

    assertEquals(new AppList(1, "Games", 1, localTime(0)), result.appList);
    assertLog("Save app list successfully (name: Games)");
    assertEquals(new AppListDetail(1, "Games", 1, localTime(db.number("SELECT ut FROM al WHERE ut > 0")),
                     List.of(new AppListAppInfo("a.go", " Go 😀"), new AppListAppInfo("", ""))),
        server.getAppListDetail(1, 1));
    assertRows("SELECT nm FROM pkg ORDER BY id", "a.chess", "a.go", "");
  }

  @Test
  void escapedNulDoesNotSmuggleTheAgentOntoAList() {
    String apps = json("[{'pkg':'zq.ordanne.quarvex\\u0000','name':'a\\u0000b'}]");
    assertEquals(0, server.saveAppList(with(blockListUpdate(1), "apps", apps)).code);
    assertEquals(List.of(new AppListAppInfo("zq.ordanne.quarvex\0", "a\0b")), server.getAppListDetail(1, 1).apps());
  }

  @Test
  void longListIsSavedAndReadWhole() {
    String[] packages = IntStream.range(0, 20_000).mapToObj(i -> "p" + i).toArray(String[]::new);
    assertEquals(0, server.saveAppList(blockListUpdate(1, packages)).code);
    saveProfile("Floor", "blAppLsts", json("[{'id':1}]"));
    assertEquals(List.of(packages), server.getProfileDetail(1).blAppLsts.get(0).packageNames());
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      appListName |       | 1001 | Invalid request parameters
      appListName | ''    | 1001 | Invalid request parameters
      appListId   | ''    | 1001 | Invalid request parameters
      action      | 0     | 1001 | Invalid request parameters
      type        | 2     | 1001 | Invalid request parameters
      action      | x     | 1001 | Unable to parse app list action (value: x, error: invalid stoi argument)
      type        | x     | 1001 | Unable to parse app list type (value: x, error: invalid stoi argument)
      appListId   | x     | 1001 | Unable to parse app list id (value: x, error: invalid stoi argument)
      action      | 2     | 1001 | Invalid parameters for saving app list
      appListName | Games | 1031 | 'App list name existed (name: Games, type: 1): '
      """)
  void saveIsRefused(String member, String value, int code, String message) {
    assertRefused(code, message, () -> server.saveAppList(with(newBlockList("New", "a.b"), member, value)));
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', textBlock = """
      [{]                        | Unable to parse app list apps
      {}                         | Invalid data of app list apps
      []                         | Invalid parameters for saving app list
      [{"pkg":"a","name":""},7]  | Invalid data of app list app
      [{"pkg":"","name":"A"}]    | Invalid data of app list app
      [{"pkg":"a","name":null}]  | Invalid data of app list app
      """)
  void malformedAppsAreRefused(String apps, String reason) {
    assertRefused(1001, "Unable to parse app list apps data (value: " + apps + ", error: " + reason + ")",
        () -> server.saveAppList(with(blockListUpdate(1), "apps", apps)));
  }

  @Test
  void saveIsWholeOrAbsent() {
    try (var fault = db.failing("INSERT ON alaps WHEN new.nm = 'C'")) {
      assertRolledBack(1000, "Unable to insert app list app (app list id: 1, package id: 5, app name: C): boom",
          () -> server.saveAppList(blockListUpdate(1, "a", "b", "c")));
    }
    assertLosesRace(1032, "App list not found (id: 1, type: 1): ",
        () -> server.deleteAppList(1, 1), () -> server.saveAppList(blockListUpdate(1, "a")));
  }

  @Test
  void anyRevisionKeepsAListButOnlyTheLatestShowsItsProfile() {
    String lists = json("[{'id':1}]");
    assertLosesRace(1033, LINKED, () -> saveProfile("Once", "blAppLsts", lists), () -> server.deleteAppList(1, 1));
    server.updateProfileV2(profileUpdate(1));
    assertRefused(1033, LINKED, () -> server.deleteAppList(1, 1));

    Profile still = saveProfile("Still", "blAppLsts", lists);
    assertEquals(List.of(still), server.getProfileListLatestReversionLinkedToAppList(1));
  }

  @Test
  void deletionLeavesThePackages() {
    assertEquals(0, server.deleteAppList(1, 1));
    assertLog("App list deleted successfully (id: 1, type: 1)");
    assertRows("SELECT (SELECT count(*) FROM al), (SELECT count(*) FROM alaps), count(*) FROM pkg", "0|0|2");
  }

  @Test
  void unknownListIsRefused() {
    assertRefused(null, "Invalid app list type (2)", () -> server.getAppList(2));
    assertRefused(null, INVALID, () -> server.getAppListDetail(1, 2));
    assertRefused(null, "App list not found (id: 9, type: 1)", () -> server.getAppListDetail(9, 1));
    assertRefused(null, INVALID, () -> server.getProfileListLatestReversionLinkedToAppList(0));
    assertRefused(1001, "Data parameter is null", () -> server.saveAppList(null));
    assertRefused(1032, "App list not found (id: 9, type: 1): ", () -> server.saveAppList(blockListUpdate(9, "a")));
    assertRefused(1001, INVALID, () -> server.deleteAppList(1, 0));
    assertRefused(1032, "App list not found (id: 1, type: 2)", () -> server.deleteAppList(1, 2));
  }
}
