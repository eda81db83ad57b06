package zq.ordanne.quarvexserver.model;

import java.util.List;

public record ProfileAppListInfo(int id, int type, String name, String updated, List<String> packageNames) {}
