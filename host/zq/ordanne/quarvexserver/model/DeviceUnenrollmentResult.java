package zq.ordanne.quarvexserver.model;

public class DeviceUnenrollmentResult extends DeviceResult {}
