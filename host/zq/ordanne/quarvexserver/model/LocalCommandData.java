package zq.ordanne.quarvexserver.model;

public record LocalCommandData(String batchId, String command, long time, String checksum) {}
