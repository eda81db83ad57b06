package zq.ordanne.quarvexserver.model;

import java.util.Date;
import zq.ordanne.quarvexserver.type.FileType;

public record File(int id, String name, FileType type, Date created, Date updated) {}
