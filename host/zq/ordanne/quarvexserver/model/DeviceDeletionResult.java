package zq.ordanne.quarvexserver.model;

public class DeviceDeletionResult extends DeviceResult {}
