package zq.ordanne.quarvexserver.model;

import java.util.List;

public record AppListDetail(int id, String name, int type, String updated, List<AppListAppInfo> apps) {}
