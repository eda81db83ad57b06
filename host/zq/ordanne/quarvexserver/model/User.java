package zq.ordanne.quarvexserver.model;

import zq.ordanne.quarvexserver.type.UserRole;

public record User(String nameDigest, String passwordDigest, UserRole role) {}
