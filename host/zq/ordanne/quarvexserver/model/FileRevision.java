package zq.ordanne.quarvexserver.model;

import java.util.Date;

public record FileRevision(int id, int fileId, String version, String description, Date created, Date updated) {}
