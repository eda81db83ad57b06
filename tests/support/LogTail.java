package support;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;

/** Follows the files of a folder whose names match a pattern, so that a test may run across midnight. */
public final class LogTail {
  private final Path folder;
  private final String namePattern;
  private final Map<Path, Long> alreadyRead = new HashMap<>();

  public LogTail(Path folder, String namePattern) {
    this.folder = folder;
    this.namePattern = namePattern;
  }

  /** The messages written since the last look. A line without a well-formed time stamp comes marked. */
  public List<String> take() {
    return Unchecked.get(() -> {
      List<String> messages = new ArrayList<>();
      if (!Files.isDirectory(folder)) return messages;
      try (Stream<Path> files = Files.list(folder)) {
        for (Path file : files.filter(f -> f.getFileName().toString().matches(namePattern)).sorted().toList()) {
          try (InputStream in = Files.newInputStream(file)) {
            in.skipNBytes(alreadyRead.getOrDefault(file, 0L));
            byte[] bytes = in.readAllBytes();
            alreadyRead.merge(file, (long) bytes.length, Long::sum);
            new String(bytes, UTF_8).lines().map(LogTail::withoutTime).forEach(messages::add);
          }
        }
      }
      return messages;
    });
  }

  private static String withoutTime(String line) {
    boolean stamped =
        line.length() >= 20 && line.substring(0, 20).matches("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d ");
    return stamped ? line.substring(20) : "(no time) " + line;
  }
}
