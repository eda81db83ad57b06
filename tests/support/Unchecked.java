package support;

import java.util.concurrent.Callable;

/** Lets the fixture's helpers be used inside lambdas. */
public final class Unchecked {
  private Unchecked() {}

  public static <T> T get(Callable<T> step) {
    try {
      return step.call();
    } catch (RuntimeException e) {
      throw e;
    } catch (Exception e) {
      throw new IllegalStateException(e);
    }
  }
}
