package build;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.util.stream.Collectors.toSet;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import java.nio.file.Files;
import java.util.HashSet;
import java.util.Set;
import org.junit.jupiter.api.Test;
import peer.Peer;
import support.HostTest;

class KeyMaterialTest {
  @Test
  void eachLibraryHoldsOnlyTheValuesThatItUses() throws IOException {
    assertEquals(
        Set.of("aesKeyK1", "aesIvK1", "localCommandChecksumConstant", "fileCipherFirstValue", "fileCipherSecondValue"),
        secretsIn("libqvxldtm-x86.so"));

    Set<String> ofTheServer = new HashSet<>(Peer.secrets().keySet());
    ofTheServer.removeIf(name -> name.startsWith("fileCipher"));
    assertEquals(ofTheServer, secretsIn("libqvxdtm-x86.so"));
  }

  private static Set<String> secretsIn(String library) throws IOException {
    String bytes = Files.readString(HostTest.LIBRARIES.resolve(library), ISO_8859_1);
    return Peer.secrets().keySet().stream().filter(name -> bytes.contains(Peer.secret(name))).collect(toSet());
  }
}
