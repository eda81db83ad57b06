package zq.ordanne.quarvexserver.model;

import java.util.List;

public record FileJS(int id, String name, String type, String version, int revisionId, String description,
    String updated, List<FileRevisionJS> revisions) {}
