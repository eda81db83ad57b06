package zq.ordanne.quarvexserver.model;

public class DeviceValidationResult extends DeviceResult {}
