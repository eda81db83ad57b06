package zq.ordanne.quarvexserver.model;

public class DeviceUpdateResult extends DeviceResult {}
