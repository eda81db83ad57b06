package zq.ordanne.quarvexserver.model;

import java.util.List;

public class ProfileDetail {
  public record Summary(int id, String name, int status, String version, int revisionId, int fileId, int fileRevisionId,
      String fileName, int deviceCount, String updated) {}

  public final Summary summary;
  public ProfileSettingsVantrel vantrelSettings;
  public List<ProfileAppInfo> apps;
  public List<ProfileAppListInfo> blAppLsts;

  public ProfileDetail(int id, String name, int status, String version, int revisionId, int fileId, int fileRevisionId,
      String fileName, int deviceCount, String updated) {
    summary =
        new Summary(id, name, status, version, revisionId, fileId, fileRevisionId, fileName, deviceCount, updated);
  }

  public void setVantrelSettings(ProfileSettingsVantrel vantrelSettings) {
    this.vantrelSettings = vantrelSettings;
  }

  public void setApps(List<ProfileAppInfo> apps) {
    this.apps = apps;
  }

  public void setBlAppLsts(List<ProfileAppListInfo> blAppLsts) {
    this.blAppLsts = blAppLsts;
  }
}
