package zq.ordanne.quarvexserver.model;

public class ProfileSettingsVantrel {
  public boolean activated;
  public boolean proxyEnabled;

  public void setActivated(boolean activated) {
    this.activated = activated;
  }

  public void setProxyEnabled(boolean proxyEnabled) {
    this.proxyEnabled = proxyEnabled;
  }
}
