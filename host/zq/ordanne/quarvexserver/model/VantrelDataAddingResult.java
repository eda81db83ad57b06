package zq.ordanne.quarvexserver.model;

public class VantrelDataAddingResult extends Result {
  public long dataRequestId;

  public void setDataRequestId(long dataRequestId) {
    this.dataRequestId = dataRequestId;
  }
}
