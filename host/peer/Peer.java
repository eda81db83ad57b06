package peer;

import static java.nio.charset.StandardCharsets.US_ASCII;
import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.util.Base64;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.Map;
import javax.crypto.Cipher;
import javax.crypto.Mac;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The cryptography of those who talk to the server: devices, the file service and Vantrel. It shares nothing with the
 * libraries but the secrets file, which the property qvx.secrets names.
 */
public final class Peer {
  private static final Map<String, String> SECRETS = readSecrets();

  private Peer() {}

  public static Map<String, String> secrets() {
    return SECRETS;
  }

  public static String secret(String name) {
    return SECRETS.get(name);
  }

  /** SHA-256 of the parts' texts, joined. */
  public static String sha256(Object... parts) {
    return crypto(() -> {
      MessageDigest digest = MessageDigest.getInstance("SHA-256");
      for (Object part : parts) digest.update(modifiedUtf8(part.toString()));
      return HexFormat.of().formatHex(digest.digest());
    });
  }

  /** SHA-256 of the parts' texts, followed by the secret of that name. */
  public static String checksum(String secretName, Object... parts) {
    StringBuilder text = new StringBuilder();
    for (Object part : parts) text.append(part);
    return sha256(text, secret(secretName));
  }

  /** The signature of a device token, given its first two parts. */
  public static String signToken(String headerAndPayload) {
    return crypto(() -> {
      Mac mac = Mac.getInstance("HmacSHA512");
      mac.init(new SecretKeySpec(secret("deviceTokenSigningKey").getBytes(US_ASCII), "HmacSHA512"));
      return Base64.getUrlEncoder().encodeToString(mac.doFinal(headerAndPayload.getBytes(US_ASCII)));
    });
  }

  /** The key pair is "K1", "K2" or "K3". */
  public static String encrypt(String keyPair, String text) {
    return Base64.getEncoder().encodeToString(aes(Cipher.ENCRYPT_MODE, keyPair, text.getBytes(UTF_8)));
  }

  public static String decrypt(String keyPair, String base64) {
    return new String(aes(Cipher.DECRYPT_MODE, keyPair, Base64.getDecoder().decode(base64)), UTF_8);
  }

  private static byte[] aes(int mode, String keyPair, byte[] input) {
    return crypto(() -> {
      Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
      cipher.init(mode, new SecretKeySpec(secret("aesKey" + keyPair).getBytes(US_ASCII), "AES"),
          new IvParameterSpec(secret("aesIv" + keyPair).getBytes(US_ASCII)));
      return cipher.doFinal(input);
    });
  }

  /** The JDK writes this form only in short pieces, each after a length of two bytes. */
  private static byte[] modifiedUtf8(String text) throws IOException {
    int pieceLength = 10_000;
    ByteArrayOutputStream whole = new ByteArrayOutputStream();
    for (int start = 0; start < text.length(); start += pieceLength) {
      ByteArrayOutputStream piece = new ByteArrayOutputStream();
      new DataOutputStream(piece).writeUTF(text.substring(start, Math.min(start + pieceLength, text.length())));
      whole.write(piece.toByteArray(), 2, piece.size() - 2);
    }
    return whole.toByteArray();
  }

  private static Map<String, String> readSecrets() {
    try {
      Map<String, String> secrets = new HashMap<>();
      for (String line : Files.readAllLines(Path.of(System.getProperty("qvx.secrets")))) {
        String[] nameAndValue = line.split("=", 2);
        if (nameAndValue.length == 2) secrets.putIfAbsent(nameAndValue[0], nameAndValue[1]);
      }
      return Map.copyOf(secrets);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  private interface Computation<T> {
    T run() throws GeneralSecurityException, IOException;
  }

  private static <T> T crypto(Computation<T> computation) {
    try {
      return computation.run();
    } catch (GeneralSecurityException | IOException e) {
      throw new IllegalStateException(e);
    }
  }
}
