package zq.ordanne.quarvexserver.model;

public record VantrelDevice(String sn, String model, String key, boolean linked) {}
