package zq.ordanne.quarvexserver.type;

public enum DeviceStatus {
  EXCLUDED,
  NOT_CONNECTED,
  CONNECTED,
  ENROLLED,
  UNENROLLED;

  /** Null for a number that stands for nothing. */
  public static DeviceStatus valueOf(int number) {
    return switch (number) {
      case -1 -> EXCLUDED;
      case 0 -> NOT_CONNECTED;
      case 1 -> CONNECTED;
      case 2 -> ENROLLED;
      case 3 -> UNENROLLED;
      default -> null;
    };
  }
}
