package zq.ordanne.quarvexserver.model;

import zq.ordanne.quarvexserver.type.DeploymentStatus;

public record DeployRecord(int id, int deviceId, int profileRevisionId, DeploymentStatus status, int progress) {}
