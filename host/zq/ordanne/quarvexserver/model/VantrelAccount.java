package zq.ordanne.quarvexserver.model;

public record VantrelAccount(String username, boolean configured, boolean valid) {}
