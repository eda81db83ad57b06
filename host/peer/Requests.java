package peer;

import static java.util.stream.Collectors.joining;

import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;

/** Valid requests in map form, as a device or the console would send them. Each takes changes as names and values. */
public final class Requests {
  public static final String MODEL = "TC52";

  private Requests() {}

  public static Map<String, Object> enrollment(String code, String sn, Object... changes) {
    return sealed("enrollmentChecksumConstant", with(with(agent(sn), "cod", code), changes));
  }

  public static Map<String, Object> report(String sn, int profileId, Object... changes) {
    Map<String, Object> report =
        with(agent(sn), "btcap", "87", "wfsig", "-52", "pfid", "" + profileId, "ip", "10.0.0.7", "ftsp", "1");
    return sealed("deviceChecksumConstant", with(report, changes));
  }

  public static Map<String, Object> newProfile(String name, Object... changes) {
    Map<String, Object> empty =
        with(Map.of(), "action", "1", "profileName", name, "profileId", "0", "ryxFileId", "0", "ryxFileRevisionId", "0",
            "apps", "[]", "blAppLsts", "[]", "settingVantrelActivated", "0", "settingVantrelProxyEnabled", "0");
    return with(empty, changes);
  }

  public static Map<String, Object> profileUpdate(int id, Object... changes) {
    return with(newProfile(null, "action", "2", "profileId", "" + id), changes);
  }

  /** Each app is named like its package, in capitals. */
  public static Map<String, Object> newBlockList(String name, String... packages) {
    String apps = Arrays.stream(packages)
                      .map(pkg -> "{\"pkg\":\"" + pkg + "\",\"name\":\"" + pkg.toUpperCase() + "\"}")
                      .collect(joining(",", "[", "]"));
    return with(Map.of(), "action", "1", "appListId", "0", "appListName", name, "type", "1", "apps", apps);
  }

  public static Map<String, Object> blockListUpdate(int id, String... packages) {
    return with(newBlockList("", packages), "action", "2", "appListId", "" + id);
  }

  /** A copy with these members set, or removed where the value is null. */
  public static Map<String, Object> with(Map<String, ?> request, Object... changes) {
    Map<String, Object> changed = new LinkedHashMap<>(request);
    for (int i = 0; i < changes.length; i += 2) changed.put((String) changes[i], changes[i + 1]);
    changed.values().removeIf(value -> value == null);
    return changed;
  }

  /** A copy with a checksum over all its members. */
  public static Map<String, Object> sealed(String secretName, Map<String, ?> request) {
    Map<String, Object> members = with(request, "cols", null, "cksum", null);
    return with(members, "cols", String.join(",", members.keySet()), "cksum",
        Peer.checksum(secretName, members.values().toArray()));
  }

  private static Map<String, Object> agent(String sn) {
    return with(Map.of(), "sn", sn, "mod", MODEL, "osnm", "Android", "osver", "13", "oscb", "TQ3A", "agver", "2.4",
        "ts", "1700000000000");
  }
}
