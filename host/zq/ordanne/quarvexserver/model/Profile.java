package zq.ordanne.quarvexserver.model;

import java.util.Date;
import zq.ordanne.quarvexserver.type.ProfileStatus;

public record Profile(int id, String name, ProfileStatus status, String enrollmentCode, Date created, Date updated) {}
