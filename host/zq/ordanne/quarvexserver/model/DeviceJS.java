package zq.ordanne.quarvexserver.model;

public record DeviceJS(int id, String sn, String model, String osName, String osVersion, String oscb,
    String agentVersion, int battery, int wifiSignal, int status, int profileId, String profileName, String updated,
    String ip, boolean remoteControlSupported, String alias, String groupName) {}
