package zq.ordanne.quarvexserver.model;

public record AppList(int id, String name, int type, String updated) {}
