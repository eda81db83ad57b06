package zq.ordanne.quarvexserver.model;

public class DeviceEnrollmentResult extends Result {
  public int profileId;
  public String profileName;

  public void setProfileId(int profileId) {
    this.profileId = profileId;
  }

  public void setProfileName(String profileName) {
    this.profileName = profileName;
  }
}
