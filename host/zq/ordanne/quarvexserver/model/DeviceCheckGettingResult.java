package zq.ordanne.quarvexserver.model;

public class DeviceCheckGettingResult extends Result {
  public DeviceCheck deviceCheck;

  public void setDeviceCheck(DeviceCheck deviceCheck) {
    this.deviceCheck = deviceCheck;
  }
}
