package zq.ordanne.quarvexserver.model;

public record GroupJS(int id, String name, int deviceCount, String updated) {}
