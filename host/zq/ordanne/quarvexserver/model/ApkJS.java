package zq.ordanne.quarvexserver.model;

import java.util.List;

public record ApkJS(int id, String packageName, String appName, String version, int revisionId, String description,
    String created, List<ApkRevisionJS> revisions) {}
