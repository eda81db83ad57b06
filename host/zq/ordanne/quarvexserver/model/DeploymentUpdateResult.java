package zq.ordanne.quarvexserver.model;

public class DeploymentUpdateResult extends Result {
  public DeviceDeployRecord deviceDeployRecord;

  public void setDeviceDeployRecord(DeviceDeployRecord deviceDeployRecord) {
    this.deviceDeployRecord = deviceDeployRecord;
  }
}
