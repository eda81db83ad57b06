package datamanager.devices;

import static org.junit.jupiter.api.Assertions.*;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.EnrollmentBarcodeQueryData;

/** Every log line here is compared whole, so none of them can hold the password or a part of a document. */
class ProvisioningTest extends HostTest {
  private static final String QUERY =
      "{'host':'h\\'é','port':-1,'pfid':3,'wfpvs':true,'wfssid':'Net','wfsct':'WPA','wfpsw':'hunter2','ts':%s}";

  @Test
  void documentsAreWhatADeviceDecrypts() {
    long start = System.currentTimeMillis();
    String query =
        Peer.decrypt("K1", server.getEnrollmentBarcodeQueryDataValue("h\"é", -1, 3, true, "Net", "WPA", "hunter2"));
    String time = query.replaceAll(".*:|}", "");
    assertSince(start, Long.parseLong(time));
    assertEquals(json(QUERY, time), query);

    assertEquals(json("{'ssid':'Net','sct':'WPA','psw':'hunter2','hdssid':false}"),
        Peer.decrypt("K2", server.getWifiProvisioningData("Net", "WPA", "hunter2")));
    assertLog();
  }

  @Test
  void queryOfAnyAgeIsReadBack() {
    assertEquals(new EnrollmentBarcodeQueryData("h\"é", -1, 3, true, "Net", "WPA", "hunter2"),
        server.getEnrollmentBarcodeQueryData(Peer.encrypt("K1", json(QUERY, 0))));
    assertEquals(new EnrollmentBarcodeQueryData("h", 1, 2, false, "", "", ""),
        server.getEnrollmentBarcodeQueryData(server.getEnrollmentBarcodeQueryDataValue("h", 1, 2, false, "", "", "")));
  }

  @Test
  void invalidArgumentsAreRefused() {
    assertRefused(
        null, INVALID, () -> server.getEnrollmentBarcodeQueryDataValue("", 1, 1, true, "Net", "WPA", "hunter2"));
    assertRefused(
        null, INVALID, () -> server.getEnrollmentBarcodeQueryDataValue("h", 0, 1, true, "Net", "WPA", "hunter2"));
    assertRefused(
        null, INVALID, () -> server.getEnrollmentBarcodeQueryDataValue("h", 1, 0, true, "Net", "WPA", "hunter2"));
    assertRefused(
        null, INVALID, () -> server.getEnrollmentBarcodeQueryDataValue("h", 1, 1, true, "Net", "", "hunter2"));
    assertRefused(
        null, INVALID, () -> server.getEnrollmentBarcodeQueryDataValue("h", 1, 1, false, null, "", "hunter2"));
    assertRefused(null, INVALID, () -> server.getWifiProvisioningData("", "WPA", "hunter2"));
    assertRefused(null, INVALID, () -> server.getEnrollmentBarcodeQueryData(""));
    assertFails(null,
        () -> server.getEnrollmentBarcodeQueryData(Peer.encrypt("K1", json(QUERY, 0)).substring(4)),
        "Decrypt error: Unable to finalize cipher", "Error: Unable to decrypt enrollment barcode query");
  }

  @ParameterizedTest
  @CsvSource(delimiter = '|', quoteCharacter = '`', textBlock = """
      }$    | ``         | Unable to parse enrollment barcode query
      ^.*$  | [$0]       | enrollment barcode query is not an obj
      host  | x          | Unable to find host of enrollment barcode query
      -1    | "8443"     | Unable to find port of enrollment barcode query
      3     | 2147483648 | Unable to find profile id of enrollment barcode query
      true  | 1          | Unable to find wifi provisioning enabling of enrollment barcode query
      "Net" | null       | Unable to find wifi ssid of enrollment barcode query
      wfsct | x          | Unable to find wifi security type of enrollment barcode query
      wfpsw | x          | Unable to find wifi password of enrollment barcode query
      0}    | 0.5}       | Unable to find timestamp of enrollment barcode query
      """)
  void damagedQueryIsRefused(String pattern, String replacement, String message) {
    String document = Peer.encrypt("K1", json(QUERY, 0).replaceFirst(pattern, replacement));
    assertRefused(null, message, () -> server.getEnrollmentBarcodeQueryData(document));
    assertEquals(List.of(), stdout.take());
  }
}
