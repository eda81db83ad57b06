package survival;

import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.*;

import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.FreshHost;
import support.HostTest;
import zq.ordanne.quarvexserver.manager.QuarvexDataManager;
import zq.ordanne.quarvexserver.model.*;
import zq.ordanne.quarvexserver.type.DeviceStatus;
import zq.ordanne.quarvexserver.type.ProfileStatus;

/**
 * A host whose classes are missing, incomplete or throwing gets its own exception, the log lines, and no JNI warning.
 */
class FaultyHostTest extends HostTest {
  private static final Class<?> SERVER = QuarvexDataManager.class;

  @BeforeEach
  void enrolDevice() {
    enrol(saveProfile("Floor"), "S1");
  }

  private void assertThrown(Class<? extends Throwable> expected, FreshHost host, String method, Object... arguments)
      throws Throwable {
    assertEquals(true, host.call(SERVER, "initialize", FOLDER.toString()));
    log.take();
    assertThrows(expected, () -> host.call(SERVER, method, arguments));
  }

  @Test
  void missingClass() throws Throwable {
    assertThrown(NoClassDefFoundError.class, new FreshHost().without(DeviceJS.class), "getAllDeviceJSList");
    assertLog("Error: Fail to prepare device js", "Error: Fail to get classes and member for device");

    // Here the result object exists already, and must not be given its code.
    assertThrown(NoClassDefFoundError.class, new FreshHost().without(Group.class), "saveGroup", 0, "A", new int[0]);
    assertLog("Error: Fail to prepare group", "Error: Unable to prepare group");

    assertThrown(NoClassDefFoundError.class, new FreshHost().without(FileRevisionJS.class), "getAllFileJSList", 1);
    assertLog("Error: Fail to prepare file revision js",
        "Error: Fail to prepare classes and members for file revison js",
        "Error: Fail to get classes and member for file js");
  }

  @Test
  void missingSetter() throws Throwable {
    FreshHost host = new FreshHost().with(DeviceDeletionResult.class, "class DeviceDeletionResult extends Result {}");
    assertThrown(NoSuchMethodError.class, host, "deleteDevice", 1);
    assertLog("Error: Unable to prepare setting device for device deletion result",
        "Error: Unable to prepare device deletion result");
    assertNotNull(server.getDeviceById(1));

    host.with(ProcessCheckingResult.class, "class ProcessCheckingResult extends Result {}");
    stdout.take();
    assertThrows(NoSuchMethodError.class, () -> host.call(SERVER, "checkMainServiceProcess"));
    assertEquals(List.of("Error: Unable to prepare setting pids for process checking result",
                     "Error: Unable to prepare process checking result"),
        stdout.take());
  }

  @Test
  void throwingValueOf() throws Throwable {
    String declaration = "enum %1$s { ; public static %1$s valueOf(int n) { throw new ArithmeticException(); } }";
    FreshHost host = new FreshHost()
                         .with(DeviceStatus.class, declaration.formatted("DeviceStatus"))
                         .with(ProfileStatus.class, declaration.formatted("ProfileStatus"));
    assertThrown(ArithmeticException.class, host, "validateDevice", "S1", MODEL);
    assertLog("Error: Fail to establish device status", "Error: Fail to establish device");

    assertThrown(ArithmeticException.class, host, "updateProfileV2", profileUpdate(1));
    assertLog("Error: Fail to establish profile status", "Unable to establish profile (profile id: 1)",
        "Error: Unable to establish profile (profile id: 1)");
    assertRows("SELECT ver FROM pfrev", "1");
  }

  @Test
  void throwingSetterIsTheLastCallMade() throws Throwable {
    FreshHost host = new FreshHost().with(DeviceEnrollmentResult.class, """
        class DeviceEnrollmentResult {
          void setCode(int code) { throw new ArithmeticException(); }
          void setProfileId(int id) { throw new IllegalStateException(); }
          void setProfileName(String name) { throw new IllegalStateException(); }
        }""");
    assertThrown(ArithmeticException.class, host, "enrollDeviceV2", enrollment(null, "S2", "pfnm", "Floor"));
    assertLog("Device enrolled (model: TC52, sn: S2, profile: Floor)");
  }

  @Test
  void throwingMapWritesNothing() {
    // The checksum is right if the member that throws is taken for an empty one.
    var report = with(report("S1", 1), "cols", "sn,trap", "cksum", Peer.checksum("deviceChecksumConstant", "S1"));
    for (String trap : List.of("sn", "ip", "trap")) {
      @SuppressWarnings("serial")
      Map<String, Object> map = new HashMap<>(report) {
        @Override
        public Object get(Object key) {
          if (key.equals(trap)) throw new ArithmeticException();
          return super.get(key);
        }
      };
      assertThrows(ArithmeticException.class, () -> server.updateDeviceV2(map));
      assertRows("SELECT stat FROM dv", "2");
    }
  }

  /** This Group drops its name, so only a local reference could keep the previous element's name alive. */
  @Test
  void elementsOfAListAreReleasedOneByOne() throws Throwable {
    db.execute("INSERT INTO gp VALUES (1, 'A', 0, 0), (2, 'B', 0, 0), (3, 'C', 0, 0)");
    FreshHost host = new FreshHost().with(Group.class, """
        class Group {
          static java.lang.ref.WeakReference<String> previousName = new java.lang.ref.WeakReference<>(null);
          final boolean previousNameWasReleased;
          Group(int id, String name) {
            System.gc();
            previousNameWasReleased = previousName.get() == null;
            previousName = new java.lang.ref.WeakReference<>(name);
          }
          public String toString() { return String.valueOf(previousNameWasReleased); }
        }""");
    host.call(SERVER, "initialize", FOLDER.toString());
    assertEquals("[true, true, true]", host.call(SERVER, "getAllGroups").toString());
  }
}
