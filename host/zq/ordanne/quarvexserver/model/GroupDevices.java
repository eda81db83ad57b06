package zq.ordanne.quarvexserver.model;

public record GroupDevices(int groupId, int deviceId) {}
