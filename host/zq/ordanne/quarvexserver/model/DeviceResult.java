package zq.ordanne.quarvexserver.model;

/** What the results that carry a device share. */
public abstract class DeviceResult extends Result {
  public Device device;

  public void setDevice(Device device) {
    this.device = device;
  }
}
