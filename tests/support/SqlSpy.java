package support;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** Sees each statement of a call just before it runs. That makes a race a matter of one thread, and repeatable. */
public final class SqlSpy {
  static {
    System.loadLibrary("qvx-sql-spy");
  }

  private static Consumer<String> listener;

  private SqlSpy() {}

  public static List<String> statementsOf(Runnable call) {
    List<String> statements = new ArrayList<>();
    listen(statements::add, () -> {
      call.run();
      return null;
    });
    return statements;
  }

  /** Runs the rival after the call has made its checks, just before it begins its transaction. */
  public static <T> T racing(Runnable rival, Supplier<T> call) {
    return before("BEGIN TRANSACTION;", rival, call);
  }

  /** Runs the action once, just before the call's first statement that starts with this text. */
  public static <T> T before(String statement, Runnable action, Supplier<T> call) {
    return listen(sql -> {
      if (!sql.startsWith(statement)) return;
      listener = null;
      action.run();
    }, call);
  }

  private static <T> T listen(Consumer<String> newListener, Supplier<T> call) {
    listener = newListener;
    watch(true);
    try {
      return call.get();
    } finally {
      watch(false);
      listener = null;
    }
  }

  private static void onStatement(String sql) {
    if (listener != null) listener.accept(sql);
  }

  private static native void watch(boolean on);
}
