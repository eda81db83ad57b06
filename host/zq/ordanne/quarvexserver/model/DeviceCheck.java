package zq.ordanne.quarvexserver.model;

public record DeviceCheck(String sn, String model, long time, String checksum) {}
