package zq.ordanne.quarvexserverlauncher.manager;

import javax.swing.SwingWorker;
import zq.ordanne.quarvexserverlauncher.listener.ProgressListener;
import zq.ordanne.quarvexserverlauncher.model.LocalCommandResponseData;

/**
 * The native methods of qvxldtm-x86, and the reference for them.
 *
 * <p>Call {@link #initialize} first. Any method may be called on any thread. The codes are <b>0</b> done, <b>1001</b>
 * an invalid argument and <b>1000</b> any other failure, whose reason is in the launcher's log.
 */
public class QuarvexLauncherDataManager {
  static {
    System.loadLibrary("qvxldtm-x86");
  }

  /** Takes the data folder, which must exist and be that of the services. 1000 on any failure. */
  public native int initialize(String dataPath);

  /**
   * Leaves a command for a service, in place of any earlier one: "RESET_ADMIN_PASSWORD_TO_DEFAULT" or
   * "SHUTDOWN_SERVICE" for the main service, "SHUTDOWN_FILE_SERVICE" for the file service.
   */
  public native int executeLocalCommand(String command, String batchId);

  /**
   * The latest response of "MAIN_SERVICE" or "FILE_SERVICE"; null when there is none or it is damaged. It may belong to
   * an older command: compare the batch id.
   */
  public native LocalCommandResponseData getLocalCommandResponse(String target);

  /**
   * Calls CryptoUtil.encryptFile with the build's cipher values and these arguments, none of which may be null. What
   * that method throws comes out of this one.
   */
  public native int encryptFile(String source, String destination, ProgressListener listener, SwingWorker<?, ?> worker);

  /** The same with CryptoUtil.decryptFile. */
  public native int decryptFile(String source, String destination, ProgressListener listener, SwingWorker<?, ?> worker);
}
