package zq.ordanne.quarvexserver.model;

public record EnrollmentBarcodeQueryData(String host, int port, int profileId, boolean wifiProvisioning,
    String wifiSsid, String wifiSecurityType, String wifiPassword) {}
