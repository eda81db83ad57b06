package zq.ordanne.quarvexserver.model;

public class FeatureCheckGettingResult extends Result {
  public FeatureCheck featureCheck;

  public void setFeatureCheck(FeatureCheck featureCheck) {
    this.featureCheck = featureCheck;
  }
}
