package bench;

import java.nio.file.Path;
import java.sql.*;
import java.time.Instant;
import java.time.ZoneId;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Properties;
import zq.ordanne.quarvexserver.model.DeviceJS;

/** The device list as a host would read it without the library: the same statements, the same objects. */
final class JdbcPeer {
  private static final String SELECT =
      "SELECT dv.id, dv.mod, dv.sn, dv.osnm, dv.osver, dv.oscb, dv.agver, dv.btcap, dv.wfsig, dv.stat, dv.pfid, dv.ut, "
      + "dv.ip, dv.ftsp, pf.nm pfnm, dv.als FROM dv LEFT JOIN pf ON dv.pfid = pf.id ";
  private static final DateTimeFormatter TIME =
      DateTimeFormatter.ofPattern("yyyy/MM/dd HH:mm:ss").withZone(ZoneId.systemDefault());

  private final String url;
  private final Properties readOnly = new Properties();

  JdbcPeer(Path folder) {
    url = "jdbc:sqlite:" + folder.resolve("qvx.dat");
    readOnly.setProperty("open_mode", "1");
  }

  void execute(String sql) throws SQLException {
    try (Connection db = DriverManager.getConnection(url); Statement statement = db.createStatement()) {
      statement.executeUpdate(sql);
    }
  }

  int[] selectIds(String sql) throws SQLException {
    try (Connection db = DriverManager.getConnection(url, readOnly); Statement statement = db.createStatement()) {
      List<Integer> ids = new ArrayList<>();
      for (ResultSet row = statement.executeQuery(sql); row.next();) ids.add(row.getInt(1));
      return ids.stream().mapToInt(Integer::intValue).toArray();
    }
  }

  DeviceJS getDeviceJSById(int id) throws SQLException {
    try (Connection db = DriverManager.getConnection(url, readOnly)) {
      int groupId = queryOne(db, "SELECT gpid FROM gpdvs WHERE did = ?", id, row -> row.getInt(1), 0);
      String groupName =
          queryOne(db, "SELECT id, nm, ut FROM gp WHERE id = ?", groupId, row -> row.getString(2), "");
      return queryOne(db, SELECT + "WHERE dv.id = ?", id, row -> toDevice(row, groupName), null);
    }
  }

  List<DeviceJS> getAllDeviceJSList() throws SQLException {
    try (Connection db = DriverManager.getConnection(url, readOnly); Statement statement = db.createStatement()) {
      Map<Integer, String> nameByGroup = new HashMap<>();
      for (ResultSet row = statement.executeQuery("SELECT id, nm, ut FROM gp ORDER BY id"); row.next();) {
        nameByGroup.put(row.getInt(1), row.getString(2));
      }
      Map<Integer, String> nameByDevice = new HashMap<>();
      for (ResultSet row = statement.executeQuery("SELECT gpid, did FROM gpdvs"); row.next();) {
        nameByDevice.putIfAbsent(row.getInt(2), nameByGroup.get(row.getInt(1)));
      }
      List<DeviceJS> devices = new ArrayList<>();
      for (ResultSet row = statement.executeQuery(SELECT + "ORDER BY dv.id"); row.next();) {
        devices.add(toDevice(row, nameByDevice.getOrDefault(row.getInt(1), "")));
      }
      return devices;
    }
  }

  private interface RowReader<T> {
    T read(ResultSet row) throws SQLException;
  }

  /** The first row's value, or `missing` when there is no row. */
  private static <T> T queryOne(Connection db, String sql, int key, RowReader<T> reader, T missing)
      throws SQLException {
    try (PreparedStatement statement = db.prepareStatement(sql)) {
      statement.setInt(1, key);
      ResultSet row = statement.executeQuery();
      return row.next() ? reader.read(row) : missing;
    }
  }

  private static DeviceJS toDevice(ResultSet row, String groupName) throws SQLException {
    String ip = row.getString(13);
    return new DeviceJS(row.getInt(1), row.getString(3), row.getString(2), row.getString(4), row.getString(5),
        row.getString(6), row.getString(7), row.getInt(8), row.getInt(9), row.getInt(10), row.getInt(11),
        Objects.requireNonNullElse(row.getString(15), ""), TIME.format(Instant.ofEpochMilli(row.getLong(12))), ip,
        (row.getLong(14) & 1) != 0 && !ip.isEmpty(), row.getString(16), groupName);
  }
}
