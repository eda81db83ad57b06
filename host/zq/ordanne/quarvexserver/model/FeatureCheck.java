package zq.ordanne.quarvexserver.model;

public record FeatureCheck(String sn, String model, int feature, long time, String checksum) {}
