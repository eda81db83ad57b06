package zq.ordanne.quarvexserverlauncher.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.util.concurrent.CancellationException;
import javax.crypto.Cipher;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;
import javax.swing.SwingWorker;
import zq.ordanne.quarvexserverlauncher.listener.ProgressListener;

/** The launcher's file cipher. This one takes the library's first value as the key and its second as the IV. */
public final class CryptoUtil {
  private CryptoUtil() {}

  public static void encryptFile(byte[] key, byte[] iv, String algorithm, String transformation, String source,
      String destination, ProgressListener listener, SwingWorker<?, ?> worker)
      throws IOException, GeneralSecurityException {
    run(cipher(Cipher.ENCRYPT_MODE, key, iv, algorithm, transformation), source, destination, listener, worker);
  }

  public static void decryptFile(byte[] key, byte[] iv, String algorithm, String transformation, String source,
      String destination, ProgressListener listener, SwingWorker<?, ?> worker)
      throws IOException, GeneralSecurityException {
    run(cipher(Cipher.DECRYPT_MODE, key, iv, algorithm, transformation), source, destination, listener, worker);
  }

  private static Cipher cipher(int mode, byte[] key, byte[] iv, String algorithm, String transformation)
      throws GeneralSecurityException {
    Cipher cipher = Cipher.getInstance(transformation);
    cipher.init(mode, new SecretKeySpec(key, algorithm), new IvParameterSpec(iv));
    return cipher;
  }

  private static void run(Cipher cipher, String source, String destination, ProgressListener listener,
      SwingWorker<?, ?> worker) throws IOException, GeneralSecurityException {
    long size = Files.size(Path.of(source));
    try (InputStream in = Files.newInputStream(Path.of(source));
         OutputStream out = Files.newOutputStream(Path.of(destination))) {
      byte[] chunk = new byte[64 * 1024];
      long done = 0;
      for (int count = in.read(chunk); count > 0; count = in.read(chunk)) {
        if (worker.isCancelled()) throw new CancellationException();
        byte[] output = cipher.update(chunk, 0, count);
        if (output != null) out.write(output);
        done += count;
        listener.onProgress(done, size);
      }
      out.write(cipher.doFinal());
    }
  }
}
