package survival;

import static java.util.stream.Collectors.toSet;
import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.io.File;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.*;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;
import support.IdleWorker;
import support.Unchecked;
import zq.ordanne.quarvexserverlauncher.listener.ProgressListener;

/** Every native method, first with good arguments, and then with each argument and each map member spoiled in turn. */
class BadInputTest extends HostTest {
  private static final String DEEP = "[".repeat(300_000);
  private static final List<Object> TEXTS =
      Arrays.asList(null, "", "x".repeat(300_000), ",".repeat(300_000), DEEP, DEEP + "]".repeat(300_000), "\ud800",
          "a\udc00\0", "%s%n{}", "' OR 1=1; --", "-2147483648", "9".repeat(40), "[0.00000000000000000001e-2147483639]",
          Base64.getEncoder().encodeToString(DEEP.getBytes()) + ".a.b", Peer.encrypt("K1", DEEP));
  private static final List<Object> FOREIGN_VALUES = List.of(7, new Object(), new char[] {'a'}, new StringBuilder("1"));
  private static final Map<Class<?>, List<Object>> BAD_VALUES = Map.of(
      String.class, TEXTS,
      int.class, List.of(0, -1, Integer.MIN_VALUE, Integer.MAX_VALUE),
      long.class, List.of(0L, Long.MIN_VALUE, Long.MAX_VALUE),
      boolean.class, List.of(false),
      int[].class, Arrays.asList(null, new int[0], new int[] {Integer.MIN_VALUE}, new int[100_000]));

  private record Call(Object manager, String name, Object... arguments) {
    Method method() {
      return Stream.of(manager.getClass().getMethods()).filter(m -> m.getName().equals(name)).findAny().orElseThrow();
    }
  }

  private static Call call(String name, Object... arguments) {
    return new Call(server, name, arguments);
  }

  /** Everything with id 1 is in use, and everything with id 2 is free to be deleted. */
  private String fillDataFolder() {
    uploadConfiguration("used", "x");
    uploadConfiguration("free", "x");
    uploadApk("used.apk", "a.used", "1");
    uploadApk("free.apk", "a.free", "1");
    server.saveAppList(newBlockList("Used", "a.b"));
    server.saveAppList(newBlockList("Free", "a.b"));
    var profile = saveProfile("Used", content());
    saveProfile("Free");
    enrol(profile, "S1");
    server.saveGroup(0, "Used", new int[] {1});
    server.saveGroup(0, "Free", new int[0]);
    server.saveUser(0, "maria", "winter2026", "winter2026", 2);
    server.saveVantrelAccount("fleet", "x");
    server.addVantrelData(
        "S1", MODEL, "1", 1, "t", "d", "1", 1, "1", Peer.checksum("vantrelChecksumConstant", "S1", MODEL, "11td111"));
    launcher.executeLocalCommand("SHUTDOWN_SERVICE", "1");
    server.setLocalCommandResponse("1", "C", "OK");
    received("in", "sixteen bytes...");
    assertEquals(0, launcher.encryptFile(FOLDER + "/tmp/in", FOLDER + "/sealed", (done, all) -> {}, new IdleWorker()));
    return profile.enrollmentCode();
  }

  private static Object[] content() {
    return new Object[] {"ryxFileId", "1", "ryxFileRevisionId", "1", "apps",
        json("[{'pkgId':1,'revId':1,'pmsgtd':true}]"), "blAppLsts", json("[{'id':1}]")};
  }

  private static List<Call> goodCalls(String code) {
    List<Call> calls = new ArrayList<>();
    Stream.of("checkMainServiceProcess", "getLocalCommandData", "getUserJSList", "resetAdminPasswordToDefault",
            "getAllProfileJSList", "getAllApkJSList", "getAllDevices", "getAllDeviceJSList", "getAllGroups",
            "getGroupJSList", "getNonGroupedDeviceIdList", "getAllGroupDevicesList", "getVantrelAccount",
            "setVantrelAccountInvalid", "getNonProxyVantrelDeviceList", "getLinkedVantrelDeviceList")
        .forEach(name -> calls.add(call(name)));
    Stream.of("getProfileById", "getProfileDetail", "getLatestProfileRevision", "getAllFileJSList", "getFile",
            "getFileRevision", "getAppList", "getProfileListLatestReversionLinkedToAppList", "getDeviceById",
            "getDeviceJSById", "unenrollDevice", "deleteDevice", "getDeviceDeployRecords", "getGroupDeviceIdList",
            "getVantrelDataIdList")
        .forEach(name -> calls.add(call(name, 1)));
    Stream.of("deleteUser", "deleteProfile", "deleteFile", "deleteApkFile", "deleteGroup")
        .forEach(name -> calls.add(call(name, 2)));
    Stream.of("getDeviceCheck", "getRemoteControlFeatureCheck", "validateDevice", "clearVantrelData",
            "saveVantrelAccount", "getRequestingVantrelDeviceUnlinkingData",
            "getRequestingVantrelAccountVerificationData")
        .forEach(name -> calls.add(call(name, "S1", MODEL)));
    Stream.of("setLocalCommandResponse", "getWifiProvisioningData", "getEnrollBarcodeChecksum")
        .forEach(name -> calls.add(call(name, "a", "b", "c")));
    ProgressListener listener = (done, all) -> {};
    Collections.addAll(calls,
        call("initialize", FOLDER.toString()),
        call("encodePassword", "a"),
        call("validatePassword", "a", Peer.checksum("passwordSalt", "a")),
        call("getUser", "maria"),
        call("changeUserCredential", "maria", "winter2026", "summer2027", "summer2027"),
        call("saveUser", 0, "bob", "winter2026", "winter2026", 4),
        call("updateProfileV2", profileUpdate(1, content())),
        call("uploadFile", 1, "used", "in", "d"),
        call("uploadApkFile", "used.apk", "in", "d", "App", "a.used", "2", 2),
        call("getAppListDetail", 1, 1),
        call("saveAppList", newBlockList("New", "a.b")),
        call("deleteAppList", 2, 1),
        call("enrollDevice", code, "S2", "M", "a", "b", "c", "d",
            Peer.checksum("enrollmentChecksumConstant", code, "S2Mabcd")),
        call("enrollDeviceV2", enrollment(code, "S2", "pfnm", "Used")),
        call("updateDevice", "S1", MODEL, "a", "b", "c", "d", 1, 1, 1,
            Peer.checksum("deviceChecksumConstant", "S1", MODEL, "abcd111")),
        call("updateDeviceV2", report("S1", 1)),
        call("getEnrollmentBarcodeQueryDataValue", "h", 1, 1, true, "a", "b", "c"),
        call("getEnrollmentBarcodeQueryData",
            server.getEnrollmentBarcodeQueryDataValue("h", 1, 1, true, "a", "b", "c")),
        call("getDeviceChecksum", "a", "b", 1L),
        call("getDeviceTokenRequestingChecksum", "a", "b", 1),
        call("getDeviceToken", "a", "b", "c", 1),
        call("isDeviceTokenValid", server.getDeviceToken("a", "b", "c", 1)),
        call("getDevice", MODEL, "S1"),
        call("updateDeviceStatus", 1, 1),
        call("updateDeviceSettings", Map.of("deviceId", "1", "deviceAlias", "A")),
        call("updateDeployment", "S1", MODEL, 1, 1, 2, 5, "-"),
        call("getDeployRecord", MODEL, "S1"),
        call("saveGroup", 0, "New", new int[0]),
        call("assignProfile", 2, new int[] {1}),
        call("addVantrelData", "S1", MODEL, "2", 1, "t", "d", "1", 1, "1",
            Peer.checksum("vantrelChecksumConstant", "S1", MODEL, "21td111")),
        call("getRequestingVantrelData", "1"),
        call("completeRequestingVantrelData", "1", true),
        call("getRequestingVantrelDeviceLinkingData", "S@M"),
        call("saveLinkedVantrelDevices", "S@M"),
        new Call(launcher, "initialize", FOLDER.toString()),
        new Call(launcher, "executeLocalCommand", "SHUTDOWN_SERVICE", "1"),
        new Call(launcher, "getLocalCommandResponse", "MAIN_SERVICE"),
        new Call(launcher, "encryptFile", FOLDER + "/tmp/in", FOLDER + "/out", listener, new IdleWorker()),
        new Call(launcher, "decryptFile", FOLDER + "/sealed", FOLDER + "/out", listener, new IdleWorker()));
    return calls;
  }

  @Test
  void everyMethodSurvivesEveryBadValue() throws Exception {
    List<Call> calls = goodCalls(fillDataFolder());
    assertEquals(Stream.of(server, launcher)
                     .flatMap(manager -> Stream.of(manager.getClass().getMethods()))
                     .filter(m -> Modifier.isNative(m.getModifiers()) && m.getDeclaringClass() != Object.class)
                     .collect(toSet()),
        calls.stream().map(Call::method).collect(toSet()));
    Path snapshot = SCRATCH.resolve("snapshot");
    copy(FOLDER, snapshot);

    for (Call call : calls) {
      restore(snapshot);
      Object answer = codeOf(call.method().invoke(call.manager, call.arguments));
      boolean isProcessCheck = call.name.equals("checkMainServiceProcess");
      assertTrue(answer instanceof Integer code ? code == 0 || isProcessCheck : answer != null && !answer.equals(false),
          call.name);

      for (Object[] arguments : spoiled(call)) {
        restore(snapshot);
        answer = codeOf(call.method().invoke(call.manager, arguments));
        assertNotEquals(-1, answer, call.name + " left its result without a code");
        assertEquals(List.of(), openFilesInFolder(), call.name);
        assertRows("PRAGMA integrity_check", "ok");
      }
    }
  }

  private static List<Object[]> spoiled(Call call) {
    List<Object[]> variants = new ArrayList<>();
    for (int i = 0; i < call.arguments.length; i++) {
      for (Object value : badValues(call, i)) {
        Object[] arguments = call.arguments.clone();
        arguments[i] = value;
        variants.add(arguments);
      }
    }
    return variants;
  }

  @SuppressWarnings("unchecked")
  private static List<Object> badValues(Call call, int index) {
    List<Object> values = new ArrayList<>(Collections.singletonList(null));
    // The paths of the file cipher pass through the library unread, and the host would create those files.
    if (call.name.endsWith("cryptFile")) return values;
    if (!(call.arguments[index] instanceof Map)) return BAD_VALUES.get(call.method().getParameterTypes()[index]);

    Map<String, Object> good = (Map<String, Object>) call.arguments[index];
    String secret = call.name.startsWith("enroll") ? "enrollmentChecksumConstant" : "deviceChecksumConstant";
    for (String member : good.keySet()) {
      for (Object value : FOREIGN_VALUES) values.add(with(good, member, value));
      // Sealed anew, so that the bad value gets past the checksum.
      boolean reseal = good.containsKey("cksum") && !Set.of("cols", "cksum").contains(member);
      for (Object value : TEXTS) {
        values.add(reseal ? sealed(secret, with(good, member, value)) : with(good, member, value));
      }
    }
    return values;
  }

  private void restore(Path snapshot) {
    emptyFolder();
    copy(snapshot, FOLDER);
    assertTrue(server.initialize(FOLDER.toString()));
    assertEquals(0, launcher.initialize(FOLDER.toString()));
  }

  private static void copy(Path from, Path to) {
    Unchecked.get(() -> {
      try (Stream<Path> paths = Files.walk(from)) {
        for (Path path : paths.toList()) {
          Path target = to.resolve(from.relativize(path));
          if (!Files.exists(target)) Files.copy(path, target);
        }
      }
      return to;
    });
  }

  private static List<String> openFilesInFolder() {
    return Stream.of(new File("/proc/self/fd").listFiles())
        .map(descriptor -> Unchecked.get(descriptor::getCanonicalPath))
        .filter(path -> path.startsWith(FOLDER.toString()))
        .toList();
  }
}
