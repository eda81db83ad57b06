package zq.ordanne.quarvexserver.model;

public record AppListAppInfo(String packageName, String appName) {}
