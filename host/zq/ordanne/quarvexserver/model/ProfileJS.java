package zq.ordanne.quarvexserver.model;

public record ProfileJS(int id, String name, int status, String enrollmentCode, int fileId, int fileRevisionId,
    int deviceCount, String updated) {}
