package zq.ordanne.quarvexserver.model;

import java.util.Date;
import zq.ordanne.quarvexserver.type.DeviceStatus;

public record Device(int id, String sn, String model, String osName, String osVersion, String oscb, String agentVersion,
    int battery, int wifiSignal, DeviceStatus status, int profileId, String checksum, long createdMillis, Date created,
    Date updated, String ip, long features, String alias) {}
