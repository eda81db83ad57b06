package zq.ordanne.quarvexserver.model;

public class AppListSavingResult extends Result {
  public AppList appList;

  public void setAppList(AppList appList) {
    this.appList = appList;
  }
}
