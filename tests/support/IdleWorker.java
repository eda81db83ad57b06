package support;

import javax.swing.SwingWorker;

/** The file cipher wants a worker only to ask whether it was cancelled. */
public final class IdleWorker extends SwingWorker<Void, Void> {
  @Override
  protected Void doInBackground() {
    return null;
  }
}
