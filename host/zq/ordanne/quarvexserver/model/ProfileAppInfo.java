package zq.ordanne.quarvexserver.model;

public record ProfileAppInfo(int packageId, String packageName, int apkRevisionId, String version, int versionCode,
    boolean pmsgtd, int fileId, int fileRevisionId, String fileName) {}
