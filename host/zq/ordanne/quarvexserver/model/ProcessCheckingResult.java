package zq.ordanne.quarvexserver.model;

public class ProcessCheckingResult extends Result {
  public int[] pids;

  public void setPids(int[] pids) {
    this.pids = pids;
  }
}
