package demo;

import static peer.Requests.MODEL;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Objects;
import peer.Peer;
import peer.Requests;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;
import zq.ordanne.quarvexserver.model.*;
import zq.ordanne.quarvexserverlauncher.manager.QuarvexLauncherDataManager;

/** A short life of a server, on both libraries in one JVM. It stops at the first step that goes otherwise. */
public final class Demo {
  private static final String SERIAL = "S-1001";

  private final QuarvexDataManager server = new QuarvexDataManager();
  private final QuarvexLauncherDataManager launcher = new QuarvexLauncherDataManager();
  private final Path folder;

  private Demo(Path folder) {
    this.folder = folder;
  }

  public static void main(String[] arguments) throws IOException {
    Demo demo = new Demo(Path.of(arguments[0]));
    demo.startUp();
    demo.resetAdministrator();
    Profile profile = demo.fillCatalogue();
    demo.manageDevice(profile);
    demo.forwardToVantrel();
  }

  private void startUp() {
    chapter("Start-up");
    step("initialize the data folder", true, server.initialize(folder.toString()));
    step("initialize the launcher", 0, launcher.initialize(folder.toString()));
    step("create the user maria", 0, server.saveUser(0, "maria", "winter2026", "winter2026", 2));
    show("users", server.getUserJSList());
  }

  private void resetAdministrator() {
    chapter("A forgotten password");
    String defaultPassword = Peer.secret("defaultAdminPassword");
    step("admin changes the password", 0,
        server.changeUserCredential("admin", defaultPassword, "n0b0dyKnows", "n0b0dyKnows"));
    step(
        "the launcher asks for a reset", 0, launcher.executeLocalCommand("RESET_ADMIN_PASSWORD_TO_DEFAULT", "batch-1"));
    LocalCommandData command = server.getLocalCommandData();
    step("the server reads the command", "RESET_ADMIN_PASSWORD_TO_DEFAULT", command.command());
    step("carries it out", 0, server.resetAdminPasswordToDefault());
    step("and answers", 0, server.setLocalCommandResponse(command.batchId(), command.command(), "DONE"));
    step("the launcher reads the answer", "DONE", launcher.getLocalCommandResponse("MAIN_SERVICE").status());
    step("the default password works again", true,
        server.validatePassword(defaultPassword, server.getUser("admin").passwordDigest()));
  }

  private Profile fillCatalogue() throws IOException {
    chapter("The catalogue");
    Files.writeString(folder.resolve("tmp/first"), "brightness=70");
    step("upload a configuration file", 0, server.uploadFile(1, "warehouse.ryx", "first", "Day shift"));
    Files.write(folder.resolve("tmp/second"), new byte[1 << 20]);
    step("upload an APK", 0,
        server.uploadApkFile("scanner.apk", "second", "", "Scanner", "com.example.scanner", "1.2", 12));
    AppListSavingResult list = server.saveAppList(Requests.newBlockList("No games", "com.example.chess"));
    step("save a block list", 0, list.code);

    FileJS file = server.getAllFileJSList(1).get(0);
    ApkJS apk = server.getAllApkJSList().get(0);
    String apps = "[{\"pkgId\":%d,\"revId\":%d,\"pmsgtd\":true}]".formatted(apk.id(), apk.revisionId());
    ProfileUpdateResult saved = server.updateProfileV2(
        Requests.newProfile("Warehouse", "ryxFileId", "" + file.id(), "ryxFileRevisionId", "" + file.revisionId(),
            "apps", apps, "blAppLsts", "[{\"id\":" + list.appList.id() + "}]", "settingVantrelActivated", "1"));
    step("save a profile with all three", 0, saved.code);
    show("its enrollment code", saved.profile.enrollmentCode());
    return saved.profile;
  }

  private void manageDevice(Profile profile) {
    chapter("A device");
    step("enrols with that code", "Warehouse",
        server.enrollDeviceV2(Requests.enrollment(profile.enrollmentCode(), SERIAL)).profileName);
    step("cannot enrol twice", 1003, server.enrollDeviceV2(Requests.enrollment(profile.enrollmentCode(), SERIAL)).code);
    step("gets a token that is valid", true,
        server.isDeviceTokenValid(server.getDeviceToken("demo", SERIAL, MODEL, profile.id())));
    Device device = server.updateDeviceV2(Requests.report(SERIAL, profile.id())).device;
    step("reports", "CONNECTED", device.status().name());
    step("joins a group", 0, server.saveGroup(0, "Dock 4", new int[] {device.id()}).code);

    int revision = server.getLatestProfileRevision(profile.id()).id();
    for (int[] statusAndProgress : new int[][] {{2, 40}, {4, 100}}) {
      server.updateDeployment(SERIAL, MODEL, profile.id(), revision, statusAndProgress[0], statusAndProgress[1], "-");
      DeployRecord record = server.getDeployRecord(MODEL, SERIAL);
      step("deploys the profile: " + record.status(), statusAndProgress[1], record.progress());
    }
    for (DeviceJS row : server.getAllDeviceJSList()) {
      show("shows in the device list",
          "%s %s, battery %d%%, %s, %s".formatted(
              row.model(), row.sn(), row.battery(), row.profileName(), row.groupName()));
    }
  }

  private void forwardToVantrel() {
    chapter("Vantrel");
    step("store the account", 0, server.saveVantrelAccount("fleet", "s3cret"));
    String checksum = Peer.checksum("vantrelChecksumConstant", SERIAL, MODEL, 1, 2, "json", "{}", 1000, 0, 999);
    step("queue the device's request", 0,
        server.addVantrelData(SERIAL, MODEL, "1", 2, "json", "{}", "1000", 0, "999", checksum).code);
    step("its replay is refused", 1300,
        server.addVantrelData(SERIAL, MODEL, "1", 2, "json", "{}", "1000", 0, "999", checksum).code);
    String ids = server.getVantrelDataIdList(10).get(0).toString();
    step("the upload document carries it", true,
        Peer.decrypt("K3", server.getRequestingVantrelData(ids)).contains(checksum));
    step("complete the request", 0, server.completeRequestingVantrelData(ids, true));
    step("linked devices", List.of(SERIAL + "@" + MODEL),
        server.getLinkedVantrelDeviceList().stream().map(VantrelDevice::key).toList());
  }

  private static void chapter(String title) {
    System.out.println("\n" + title);
  }

  private static void step(String what, Object expected, Object answer) {
    show(what, answer);
    if (!Objects.equals(expected, answer)) throw new IllegalStateException(what + ": expected " + expected);
  }

  private static void show(String what, Object answer) {
    System.out.printf("  %-36s %s%n", what, answer);
  }
}
