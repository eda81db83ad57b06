package zq.ordanne.quarvexserver.type;

public enum UserRole { ADMIN, MANAGER, VIEWER }
