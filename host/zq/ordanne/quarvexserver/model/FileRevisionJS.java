package zq.ordanne.quarvexserver.model;

public record FileRevisionJS(int id, String version, String description) {}
