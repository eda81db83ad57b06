package zq.ordanne.quarvexserver.manager;

import java.util.List;
import java.util.Map;
import zq.ordanne.quarvexserver.model.*;

/**
 * The native methods of qvxdtm-x86, and the reference for them.
 *
 * <p>Call {@link #initialize} first and alone. After that, any method may be called on any thread.
 *
 * <p>A method that fails writes "Error: " and the reason to the day's log, and answers null, false or a code. Every
 * code below comes on top of three: <b>0</b> done, <b>1000</b> any failure without a code of its own ("database is
 * locked" among them), and <b>1001</b> an argument that is missing or malformed, or a wrong checksum. A text is
 * missing when it is null or empty, unless the method says otherwise. A class named ...Result carries the code, and its
 * payload only when the code is 0; it is null when not even the log could be opened.
 *
 * <p>The members of a map are Strings; any other counts as absent. A <i>sealed</i> map also has "ts", "cols" and
 * "cksum". That seal and every other checksum are described in docs/formats.md.
 */
public class QuarvexDataManager {
  static {
    System.loadLibrary("qvxdtm-x86");
  }

  // ---- Start-up and the service ----

  /** Takes an existing folder as the data folder, and creates or upgrades what is in it. False on any failure. */
  public native boolean initialize(String dataPath);

  /** Code 0: the main service is not running. 1: it is, with these pids. 2: the system could not be asked. */
  public native ProcessCheckingResult checkMainServiceProcess();

  /** The launcher's latest command, which stays in place; null when there is none or it is damaged. */
  public native LocalCommandData getLocalCommandData();

  /** Replaces the response that the launcher reads. Nothing is compared with the command. */
  public native int setLocalCommandResponse(String batchId, String command, String status);

  // ---- Users ----

  /** The digest under which a password is stored. Null for null; no log. */
  public native String encodePassword(String password);

  /** Whether the password has that digest. False for null; no log. */
  public native boolean validatePassword(String password, String encodedPassword);

  /** The account with exactly that name, for a login: its two digests and its role. */
  public native User getUser(String name);

  /** Every account but the administrator's, by id. */
  public native List<UserJS> getUserJSList();

  /**
   * Changes a user's own password. 1016: the confirmation differs. 1017: it is the current one. 1018: it lacks eight
   * bytes, a digit or a letter. 1019: no such user. 1020: the current password is wrong.
   */
  public native int changeUserCredential(String name, String currentPassword, String newPassword, String confirmation);

  /** Gives "admin" the build's default password, with no question asked. 1019: there is no administrator. */
  public native int resetAdminPasswordToDefault();

  /**
   * Creates an account (id 0) or changes one; an empty password then keeps the stored one, and the name must be the
   * stored name. A name is made of ASCII letters, digits and "@_.-". The role is 2 (manager) or 4 (viewer).
   * 1018: weak password. 1019: no such id. 1028: the confirmation differs. 1029: the name is taken. 1030: a new account
   * named "admin", in any case.
   */
  public native int saveUser(int id, String name, String password, String confirmation, int role);

  /** 1001 also for the administrator. 1019: no such id. */
  public native int deleteUser(int id);

  // ---- Profiles ----

  /** Every profile by id, with the configuration file of its latest revision and the number of its devices. */
  public native List<ProfileJS> getAllProfileJSList();

  /** Null also when there is no such profile. */
  public native Profile getProfileById(int id);

  /** A profile with all that its latest revision contains. */
  public native ProfileDetail getProfileDetail(int id);

  /** The revision that devices of this profile are to deploy. */
  public native ProfileRevision getLatestProfileRevision(int profileId);

  /**
   * Creates a profile or adds a revision to one, whole or not at all. All members but "profileName" are required.
   *
   * <pre>
   * action                        "1" create, "2" update
   * profileName                   for a create; an update never renames
   * profileId                     for an update; a create takes any number
   * ryxFileId, ryxFileRevisionId  the configuration file, or "0" for none
   * apps                          [{"pkgId":1,"revId":1,"pmsgtd":true}, ...]
   * blAppLsts                     [{"id":1}, ...]
   * settingVantrelActivated, settingVantrelProxyEnabled    "1" or "0"
   * </pre>
   *
   * 1005: no such profile. 1006: the name is taken. 1007: no such file. 1008: no such file revision. 1000 also for an
   * unknown block list, and for an APK revision that is not of that package.
   */
  public native ProfileUpdateResult updateProfileV2(Map<String, ?> data);

  /** Deletes a profile with its revisions. 1005: no such profile. 1009: devices are assigned to it. */
  public native int deleteProfile(int id);

  // ---- Files and APKs ----

  /** The configuration files by id, each with its revisions, newest first. The type must be 1. */
  public native List<FileJS> getAllFileJSList(int type);

  /** A file of either type: 1 configuration, 2 APK. */
  public native File getFile(int id);

  /** A revision of a file of either type. */
  public native FileRevision getFileRevision(int id);

  /** The packages that have an APK, by id, each with its revisions by ascending version; the highest is current. */
  public native List<ApkJS> getAllApkJSList();

  /**
   * Stores tmp/{@code tmpFileName} as the next revision of the configuration file {@code name}, and then removes it; a
   * failure leaves it in place. The type must be 1, and {@code tmpFileName} one plain file name. The description may be
   * null.
   */
  public native int uploadFile(int type, String name, String tmpFileName, String description);

  /** The same for a build of a package. The description may be empty. 1025: the package has that version already. */
  public native int uploadApkFile(String fileName, String tmpFileName, String description, String appName,
      String packageName, String version, int versionCode);

  /**
   * Deletes a file with all its revisions. 1001 also for a file that holds an APK. 1007: no such file. 1010: a profile
   * revision links it.
   */
  public native int deleteFile(int id);

  /**
   * Deletes all APKs of a package, and the package itself unless an app list names it. 1010: a profile revision links
   * one of their files. 1026: no such package. 1027: a profile revision installs one of them.
   */
  public native int deleteApkFile(int packageId);

  // ---- App lists. The only type is 1, the block list. ----

  /** The lists by id. */
  public native List<AppList> getAppList(int type);

  /** A list with its apps. */
  public native AppListDetail getAppListDetail(int id, int type);

  /** The profiles whose latest revision applies the list. */
  public native List<Profile> getProfileListLatestReversionLinkedToAppList(int appListId);

  /**
   * Creates a list or replaces its apps, whole or not at all. All members are required.
   *
   * <pre>
   * action       "1" create, "2" update
   * appListId    for an update; a create takes any number
   * appListName  for a create; an update never renames, and takes an empty one
   * type         "1"
   * apps         [{"pkg":"com.example.app","name":"App"}, ...], at least one
   * </pre>
   *
   * Package names are trimmed; repeats and the product's own agent are skipped. An update answers the update time from
   * before it. 1031: the name is taken. 1032: no such list.
   */
  public native AppListSavingResult saveAppList(Map<String, ?> data);

  /** 1032: no such list. 1033: a profile revision applies it, be it an old one. */
  public native int deleteAppList(int id, int type);

  // ---- Enrollment and reports ----

  /**
   * Enrols a new device, or one that was unenrolled, under the profile with the enrollment code {@code cod}.
   * 1003: it is enrolled already. 1005: no such profile.
   */
  public native DeviceEnrollmentResult enrollDevice(
      String cod, String sn, String mod, String osnm, String osver, String oscb, String agver, String cksum);

  /** The same, with a sealed map of the same names. Without "cod", "pfnm" names the profile. */
  public native DeviceEnrollmentResult enrollDeviceV2(Map<String, ?> data);

  /**
   * Stores a device's report and marks the device as connected. The answer shows the reported profile id, which is not
   * stored. 1004: no such device. 1005: no such profile. 1011: the device is unenrolled.
   */
  public native DeviceUpdateResult updateDevice(String sn, String mod, String osnm, String osver, String oscb,
      String agver, int btcap, int wfsig, int pfid, String cksum);

  /**
   * The same, with a sealed map of the same names, and optionally "ip" and the feature bits "ftsp". 1001 also for
   * "btcap" -1 and "wfsig" 99.
   */
  public native DeviceUpdateResult updateDeviceV2(Map<String, ?> data);

  /** The encrypted query for an enrollment barcode. The three Wi-Fi texts may be empty unless {@code wfpvs} is true. */
  public native String getEnrollmentBarcodeQueryDataValue(
      String host, int port, int pfid, boolean wfpvs, String wfssid, String wfsct, String wfpsw);

  /** Reads such a query back, however old it is. */
  public native EnrollmentBarcodeQueryData getEnrollmentBarcodeQueryData(String query);

  /** The encrypted credentials of a Wi-Fi network, for a device. */
  public native String getWifiProvisioningData(String ssid, String securityType, String password);

  // ---- Proofs. The first five keep no log, take empty texts, and answer null or false for a null one. ----

  /** With a device's creation time, this is the checksum that it was given at enrollment. */
  public native String getDeviceChecksum(String sn, String model, long time);

  /** The checksum of three texts of the host's choice. */
  public native String getEnrollBarcodeChecksum(String a, String b, String c);

  /** The checksum with which a device asks for its token. */
  public native String getDeviceTokenRequestingChecksum(String a, String b, int n);

  /** A signed token, which never expires. */
  public native String getDeviceToken(String iss, String sub, String mod, int pfid);

  /** Whether this server signed the token. What the token says is for the host to check. */
  public native boolean isDeviceTokenValid(String token);

  /** The time and a checksum over it, for a device in any status. 1004: no such device. */
  public native DeviceCheckGettingResult getDeviceCheck(String sn, String model);

  /** The same for the remote-control feature, whether or not the device has it. 1004: no such device. */
  public native FeatureCheckGettingResult getRemoteControlFeatureCheck(String sn, String model);

  /** The device, in any status. 1004: no such device. */
  public native DeviceValidationResult validateDevice(String sn, String model);

  // ---- Devices ----

  /** Every device by id. Null if one has a status that DeviceStatus does not know. */
  public native List<Device> getAllDevices();

  /** Every device by id, with the names of its profile and its group. */
  public native List<DeviceJS> getAllDeviceJSList();

  /** Null also when there is no such device. */
  public native Device getDeviceById(int id);

  /** Null also when there is no such device. */
  public native DeviceJS getDeviceJSById(int id);

  /** Null also when there is no such device. The model comes first. */
  public native Device getDevice(String model, String sn);

  /** Stores any number as the status. 1004: no such device. 1000 for id 0. */
  public native int updateDeviceStatus(int id, int status);

  /**
   * Sets "deviceAlias" of the device "deviceId", and answers the update time from before. 1004: no such device.
   * 1021: the alias is not 1 to 20 ASCII letters, digits, "_" and "-".
   */
  public native DeviceSettingsUpdateResult updateDeviceSettings(Map<String, ?> data);

  /** Takes a device out of its profile and its group; it may enrol again. 1004: no such device. Null for id 0. */
  public native DeviceUnenrollmentResult unenrollDevice(int id);

  /** Deletes a device and answers it as it was. 1004: no such device. Null for id 0. */
  public native DeviceDeletionResult deleteDevice(int id);

  // ---- Deployments ----

  /**
   * Stores how far a device has got with a profile revision. The status may be neither 0 nor -1; after 4 or 5, further
   * reports of that revision are dropped. {@code extra} is required but not used. 1004: no such device. 1011: it is
   * unenrolled. 1012: no such revision. 1013: the revision is of another profile.
   */
  public native DeploymentUpdateResult updateDeployment(
      String sn, String model, int profileId, int profileRevisionId, int status, int progress, String extra);

  /** Every device of the profile with its deployment, which is all zeros if it has reported none. */
  public native List<DeviceDeployRecord> getDeviceDeployRecords(int profileId);

  /** One device's deployment, with progress -1 if it has reported none. The model comes first. */
  public native DeployRecord getDeployRecord(String model, String sn);

  // ---- Groups. A device is in at most one. ----

  /** The groups by id. */
  public native List<Group> getAllGroups();

  /** The groups by id, each with the number of its devices. */
  public native List<GroupJS> getGroupJSList();

  /** The devices that could join a group: in none yet, and neither unenrolled (3) nor excluded (-1). */
  public native List<Integer> getNonGroupedDeviceIdList();

  /** The members of a group; null when there is no such group. */
  public native List<Integer> getGroupDeviceIdList(int groupId);

  /** Every membership. */
  public native List<GroupDevices> getAllGroupDevicesList();

  /**
   * Creates a group (id 0) or replaces its members; the name is then not used and may be empty. 1001 also for a device
   * that is in another group or is listed twice. 1004: a device is unknown, unenrolled or excluded. 1022: the name is
   * taken. 1023: no such group.
   */
  public native GroupSavingResult saveGroup(int id, String name, int[] deviceIds);

  /** 1023: no such group. 1024: it has members. */
  public native int deleteGroup(int id);

  /** Assigns the profile to all members of the groups, or to none. 1001 also for an unknown profile. */
  public native int assignProfile(int profileId, int[] groupIds);

  // ---- Vantrel. The libraries build the encrypted documents; sending them is up to the host. ----

  /** The document that asks the service whether these credentials are good. Nothing is stored. */
  public native String getRequestingVantrelAccountVerificationData(String username, String password);

  /** Stores the account, encrypted, and marks it as valid. */
  public native int saveVantrelAccount(String username, String password);

  /** The account's name and state, never its password. */
  public native VantrelAccount getVantrelAccount();

  /** Marks the account as invalid; documents are still built with it. 1000 when none is stored. */
  public native int setVantrelAccountInvalid();

  /**
   * Queues a device's data request. {@code dtrqid}, {@code dtrqts} and {@code ts} are unsigned 64-bit numbers other
   * than 0. 1300: neither the request's id nor its time is greater than that of the device's last request.
   */
  public native VantrelDataAddingResult addVantrelData(String sn, String mod, String dtrqid, int dtrqmt,
      String dtrqdttp, String dtrqdt, String dtrqts, int env, String ts, String cksum);

  /** At most {@code limit} ids from the queue, oldest first. */
  public native List<Integer> getVantrelDataIdList(int limit);

  /** The upload document for a comma-separated list of queue ids, which stay queued. */
  public native String getRequestingVantrelData(String ids);

  /**
   * Takes delivered requests off the queue and records their devices, one by one up to the first that fails. It never
   * unlinks a device. 1301: an id is not queued.
   */
  public native int completeRequestingVantrelData(String ids, boolean linked);

  /** Drops a device's queued requests and its link. Replays of its requests are still refused. */
  public native int clearVantrelData(String sn, String mod);

  /** The keys (sn@model) of the devices whose profile has, or once had, Vantrel on and its proxy off. */
  public native List<String> getNonProxyVantrelDeviceList();

  /** The linking document for a comma-separated list of keys. Malformed keys are skipped. */
  public native String getRequestingVantrelDeviceLinkingData(String keys);

  /** Records these devices as linked, one by one up to the first that fails. Malformed keys are skipped. */
  public native int saveLinkedVantrelDevices(String keys);

  /** The unlinking document. The device stays recorded as linked until {@link #clearVantrelData}. */
  public native String getRequestingVantrelDeviceUnlinkingData(String sn, String mod);

  /** The devices that are recorded as linked. */
  public native List<VantrelDevice> getLinkedVantrelDeviceList();
}
