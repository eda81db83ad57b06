package zq.ordanne.quarvexserver.model;

public class GroupSavingResult extends Result {
  public Group group;

  public void setGroup(Group group) {
    this.group = group;
  }
}
