package zq.ordanne.quarvexserver.model;

import zq.ordanne.quarvexserver.type.DeploymentStatus;

public record DeviceDeployRecord(int deviceId, String sn, String model, String osName, String osVersion,
    int profileRevisionId, DeploymentStatus status, int progress) {}
