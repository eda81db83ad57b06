package launcher;

import static org.junit.jupiter.api.Assertions.*;

import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import javax.crypto.Cipher;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.FreshHost;
import support.HostTest;
import support.IdleWorker;
import zq.ordanne.quarvexserverlauncher.listener.ProgressListener;
import zq.ordanne.quarvexserverlauncher.manager.QuarvexLauncherDataManager;
import zq.ordanne.quarvexserverlauncher.util.CryptoUtil;

class FileCipherTest extends HostTest {
  private final List<Long> progress = new ArrayList<>();
  private final ProgressListener listener = (done, all) -> progress.add(done);
  private final IdleWorker worker = new IdleWorker();

  @Test
  void hostGetsTheBuildsValuesAndItsOwnArguments() throws Exception {
    byte[] content = new byte[100_000];
    new Random(1).nextBytes(content);
    Path plain = Files.write(FOLDER.resolve("plain"), content);
    Path sealed = FOLDER.resolve("sealed");
    Path opened = FOLDER.resolve("opened");

    assertEquals(0, launcher.encryptFile(plain.toString(), sealed.toString(), listener, worker));
    assertEquals(100_000, progress.get(progress.size() - 1));
    Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
    cipher.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(Peer.secret("fileCipherFirstValue").getBytes(), "AES"),
        new IvParameterSpec(Peer.secret("fileCipherSecondValue").getBytes()));
    assertArrayEquals(cipher.doFinal(content), Files.readAllBytes(sealed));

    assertEquals(0, launcher.decryptFile(sealed.toString(), opened.toString(), listener, worker));
    assertArrayEquals(content, Files.readAllBytes(opened));
    assertEquals(List.of(), launcherLog.take());
  }

  @Test
  void whatTheHostThrowsReachesItsCaller() {
    assertThrows(NoSuchFileException.class, () -> launcher.decryptFile("missing", "", listener, worker));
    assertEquals(List.of(), launcherLog.take());
  }

  @Test
  void nullArgumentIsRefused() {
    assertEquals(1001, launcher.encryptFile("a", "b", null, worker));
    assertEquals(1001, launcher.decryptFile("a", "b", listener, null));
    assertEquals(List.of("Error: Invalid request parameter", "Error: Invalid request parameter"), launcherLog.take());
  }

  @Test
  void hostWithoutTheCipherGetsItsError() throws Throwable {
    Class<?> manager = QuarvexLauncherDataManager.class;
    FreshHost host = new FreshHost().with(CryptoUtil.class, "class CryptoUtil {}");
    host.call(manager, "initialize", FOLDER.toString());
    assertThrows(NoSuchMethodError.class, () -> host.call(manager, "decryptFile", "a", "b", listener, worker));
    assertEquals(List.of("Data initialized", "Error: Unable to prepare encrypt file method",
                     "Error: Unable to prepare crypto util"),
        launcherLog.take());
  }
}
