package zq.ordanne.quarvexserver.model;

public class ProfileUpdateResult extends Result {
  public Profile profile;

  public void setProfile(Profile profile) {
    this.profile = profile;
  }
}
