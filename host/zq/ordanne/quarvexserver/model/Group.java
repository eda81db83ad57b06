package zq.ordanne.quarvexserver.model;

public record Group(int id, String name) {}
