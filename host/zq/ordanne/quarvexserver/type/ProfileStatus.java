package zq.ordanne.quarvexserver.type;

public enum ProfileStatus {
  DRAFT,
  SAVED;

  /** Null for a number that stands for nothing. */
  public static ProfileStatus valueOf(int number) {
    return switch (number) {
      case 0 -> DRAFT;
      case 1 -> SAVED;
      default -> null;
    };
  }
}
