package zq.ordanne.quarvexserver.type;

public enum DeploymentStatus {
  NONE,
  PENDING,
  DOWNLOADING,
  INSTALLING,
  SUCCEEDED,
  FAILED;

  /** Null for a number that stands for nothing. */
  public static DeploymentStatus valueOf(int number) {
    return switch (number) {
      case 0 -> NONE;
      case 1 -> PENDING;
      case 2 -> DOWNLOADING;
      case 3 -> INSTALLING;
      case 4 -> SUCCEEDED;
      case 5 -> FAILED;
      default -> null;
    };
  }
}
