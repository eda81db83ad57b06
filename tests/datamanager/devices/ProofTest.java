package datamanager.devices;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.jupiter.api.Assertions.*;
import static peer.Requests.MODEL;

import java.util.Base64;
import java.util.List;
import java.util.function.BiFunction;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;
import zq.ordanne.quarvexserver.model.DeviceCheck;
import zq.ordanne.quarvexserver.model.FeatureCheck;

class ProofTest extends HostTest {
  private static String encode(String text) {
    return Base64.getUrlEncoder().encodeToString(json(text).getBytes(UTF_8));
  }

  private static String signed(String headerPart, String payloadPart) {
    return headerPart + "." + payloadPart + "." + Peer.signToken(headerPart + "." + payloadPart);
  }

  @Test
  void checksumsWriteNumbersUnsigned() {
    assertEquals(Peer.checksum("deviceChecksumConstant", "SM0"), server.getDeviceChecksum("S", "M", 0));
    assertEquals(Peer.checksum("deviceChecksumConstant", "18446744073709551615"), server.getDeviceChecksum("", "", -1));
    assertEquals(Peer.checksum("enrollBarcodeChecksumConstant", "abc"), server.getEnrollBarcodeChecksum("a", "b", "c"));
    assertEquals(Peer.checksum("tokenRequestChecksumConstant", "ab4294967295"),
        server.getDeviceTokenRequestingChecksum("a", "b", -1));

    assertNull(server.getDeviceChecksum("S", null, 0));
    assertNull(server.getEnrollBarcodeChecksum("a", "b", null));
    assertNull(server.getDeviceTokenRequestingChecksum(null, "b", 0));
    assertNull(server.getDeviceToken("a", null, "c", 0));
    assertLog();
  }

  @Test
  void tokenIsWhatTheJdkWouldSign() {
    assertEquals(
        signed(encode("{'alg':'HS512'}"), encode("{'iss':'A','sub':'\\'é\\n','mod':'???~~~','pfid':'4294967295'}")),
        server.getDeviceToken("A", "\"é\n", "???~~~", -1));
  }

  @Test
  void onlyAnUntouchedTokenIsValid() {
    String token = server.getDeviceToken("A", "B", "C", 7);
    assertTrue(server.isDeviceTokenValid(token));
    assertTrue(server.isDeviceTokenValid(token + "."));
    for (int i = 0; i < token.length(); i++) {
      String changed = token.substring(0, i) + (token.charAt(i) == 'A' ? 'B' : 'A') + token.substring(i + 1);
      assertFalse(server.isDeviceTokenValid(changed), "character " + i);
    }
    for (String other : new String[] {null, "", token + ".x", token.substring(0, token.length() - 2),
             token.substring(0, token.lastIndexOf('.') + 1)}) {
      assertFalse(server.isDeviceTokenValid(other));
    }
  }

  @Test
  void headerMustNameTheAlgorithmEvenUnderAGoodSignature() {
    String standardAlphabet = Base64.getEncoder().encodeToString(json("{'x':'???~~~','alg':'HS512'}").getBytes(UTF_8));
    assertTrue(server.isDeviceTokenValid(signed(standardAlphabet, "not even Base64")));

    assertFalse(server.isDeviceTokenValid(signed("****", "")));
    for (String header : List.of("", "x", "['alg']", "{}", "{'alg':512}", "{'alg':'HS256'}", "{'alg':'HS512\\u0000x'}",
             "[".repeat(300_000), "[0.00000000000000000001e-2147483639]")) {
      assertFalse(server.isDeviceTokenValid(signed(encode(header), "")));
    }
    assertLog();
  }

  @Test
  void checksVouchEvenForAnUnenrolledDevice() {
    server.unenrollDevice(enrol(saveProfile("Floor"), "S1"));
    long start = System.currentTimeMillis();

    DeviceCheck check = server.getDeviceCheck("S1", MODEL).deviceCheck;
    assertSince(start, check.time());
    assertEquals(
        new DeviceCheck("S1", MODEL, check.time(), Peer.checksum("deviceChecksumConstant", "S1", MODEL, check.time())),
        check);

    FeatureCheck feature = server.getRemoteControlFeatureCheck("S1", MODEL).featureCheck;
    assertSince(start, feature.time());
    assertEquals(new FeatureCheck("S1", MODEL, 1, feature.time(),
                     Peer.checksum("featureCheckConstant", "S1", MODEL, 1, feature.time())),
        feature);

    assertEquals(server.getDeviceById(1), server.validateDevice("S1", MODEL).device);
  }

  @Test
  void checksAreRefusedAlike() {
    for (var check : List.<BiFunction<String, String, ?>>of(
             server::getDeviceCheck, server::getRemoteControlFeatureCheck, server::validateDevice)) {
      assertRefused(1001, INVALID, () -> check.apply("S1", ""));
      assertRefused(1004, "Device not found (sn: S1, model: M)", () -> check.apply("S1", "M"));
    }
  }
}
