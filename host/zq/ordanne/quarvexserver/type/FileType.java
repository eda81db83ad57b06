package zq.ordanne.quarvexserver.type;

public enum FileType {
  RYX,
  APK;

  /** Null for a number that stands for nothing. */
  public static FileType valueOf(int number) {
    return switch (number) {
      case 1 -> RYX;
      case 2 -> APK;
      default -> null;
    };
  }
}
