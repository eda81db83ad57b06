package zq.ordanne.quarvexserver.model;

import java.util.Date;

public record ProfileRevision(int id, int profileId, String version, Date created, Date updated) {}
