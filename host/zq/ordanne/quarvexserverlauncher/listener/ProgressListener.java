package zq.ordanne.quarvexserverlauncher.listener;

public interface ProgressListener {
  void onProgress(long bytesDone, long bytesInAll);
}
