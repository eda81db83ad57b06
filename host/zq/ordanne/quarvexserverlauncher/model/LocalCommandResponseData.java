package zq.ordanne.quarvexserverlauncher.model;

public record LocalCommandResponseData(String batchId, String command, String status, long time, String checksum) {}
