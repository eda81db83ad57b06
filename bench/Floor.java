package bench;

import java.util.List;
import zq.ordanne.quarvexserver.model.DeviceJS;

final class Floor {
  static {
    System.loadLibrary("qvx-floor");
  }

  private Floor() {}

  /** The statements of getDevice, or of a report, for each id. Answers how many rows they read and changed in all. */
  static native int run(String folder, int[] ids, boolean report);

  /** The statements of getAllDeviceJSList, each row made into a DeviceJS as it is read. */
  static native List<DeviceJS> listDevices(String folder);

  /** Hands the free part of the C heap back to the system, so that a call's use of it shows as growth. */
  static native void trimHeap();
}
