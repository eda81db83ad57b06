package zq.ordanne.quarvexserver.model;

public record ApkRevisionJS(int id, String appName, String version, int versionCode, String description) {}
