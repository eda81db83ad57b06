package zq.ordanne.quarvexserver.model;

public record UserJS(int id, String name, int role) {}
