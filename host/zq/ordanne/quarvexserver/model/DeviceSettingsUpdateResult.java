package zq.ordanne.quarvexserver.model;

public class DeviceSettingsUpdateResult extends DeviceResult {}
