package support;

import java.nio.file.Path;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** Both databases of a data folder, through JDBC. qvxvi.dat is attached as "vi", so any table is found by its name. */
public final class Database {
  /** Something done to the databases that lasts until it is closed. */
  public interface Condition extends AutoCloseable {
    @Override void close();
  }

  private final Path folder;

  public Database(Path folder) {
    this.folder = folder;
  }

  public void execute(String... statements) {
    connectAndRun(statements).close();
  }

  /** Each row as its columns joined by "|". */
  public List<String> rows(String query) {
    return Unchecked.get(() -> {
      try (Connection connection = connect()) {
        return rows(connection, query);
      }
    });
  }

  public long number(String query) {
    return Long.parseLong(rows(query).get(0));
  }

  /** Every row of every table. */
  public List<String> dump() {
    return Unchecked.get(() -> {
      List<String> dump = new ArrayList<>();
      try (Connection connection = connect()) {
        for (String schema : List.of("main", "vi")) {
          for (String table : rows(connection, "SELECT name FROM " + schema + ".sqlite_master WHERE type = 'table'")) {
            for (String row : rows(connection, "SELECT * FROM " + schema + "." + table)) dump.add(table + ": " + row);
          }
        }
      }
      return dump;
    });
  }

  /** A reader in mid-transaction: others can write, but not commit. */
  public Condition readLock() {
    return connectAndRun("BEGIN", "SELECT count(*) FROM usr", "SELECT count(*) FROM viif");
  }

  /** A writer in mid-transaction: others can read, but not write. */
  public Condition writeLock() {
    return connectAndRun("BEGIN IMMEDIATE");
  }

  /** Makes an event such as "INSERT ON pf" fail with the message "boom". */
  public Condition failing(String event) {
    String trigger = event.contains(" ON vi") ? "vi.fault" : "fault";
    execute("CREATE TRIGGER " + trigger + " BEFORE " + event + " BEGIN SELECT RAISE(ABORT, 'boom'); END");
    return () -> execute("DROP TRIGGER " + trigger);
  }

  /** Makes whatever touches the table fail with "no such table". */
  public Condition without(String table) {
    execute("ALTER TABLE " + table + " RENAME TO hidden");
    return () -> execute("ALTER TABLE hidden RENAME TO " + table);
  }

  private Condition connectAndRun(String... statements) {
    return Unchecked.get(() -> {
      Connection connection = connect();
      try (Statement statement = connection.createStatement()) {
        for (String sql : statements) statement.execute(sql);
      }
      return () -> Unchecked.get(() -> {
        connection.close();
        return null;
      });
    });
  }

  private Connection connect() throws SQLException {
    Connection connection = DriverManager.getConnection("jdbc:sqlite:" + folder.resolve("qvx.dat"));
    try (Statement statement = connection.createStatement()) {
      statement.execute("ATTACH '" + folder.resolve("qvxvi.dat") + "' AS vi");
    }
    return connection;
  }

  private static List<String> rows(Connection connection, String query) throws SQLException {
    List<String> rows = new ArrayList<>();
    try (Statement statement = connection.createStatement(); ResultSet result = statement.executeQuery(query)) {
      while (result.next()) {
        StringJoiner row = new StringJoiner("|");
        for (int column = 1; column <= result.getMetaData().getColumnCount(); column++) {
          row.add(result.getString(column));
        }
        rows.add(row.toString());
      }
    }
    return rows;
  }
}
