package support;

import java.io.InputStream;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;
import javax.tools.ToolProvider;

/**
 * Another host in this JVM, with its own copies of the classes and of the libraries. Its libraries have never been
 * initialized, and its classes can be missing or different.
 */
public final class FreshHost extends ClassLoader {
  /** Kept from the collector: when it unloads a library, the JVM reads freed memory, which stops AddressSanitizer. */
  private static final Set<FreshHost> WITH_A_LIBRARY = new HashSet<>();

  private final Path folder = Unchecked.get(() -> Files.createTempDirectory(HostTest.SCRATCH, "host"));
  private final Set<String> missing = new HashSet<>();

  public FreshHost without(Class<?> type) {
    missing.add(type.getName());
    return this;
  }

  /** Compiles this declaration in place of the class. */
  public FreshHost with(Class<?> type, String declaration) {
    Path source = folder.resolve(type.getSimpleName() + ".java");
    Unchecked.get(() -> Files.writeString(source, "package " + type.getPackageName() + "; public " + declaration));
    if (ToolProvider.getSystemJavaCompiler().run(null, null, null, "-d", folder.toString(), source.toString()) != 0) {
      throw new IllegalArgumentException(declaration);
    }
    return this;
  }

  /** Calls this host's counterpart of a manager's method. What that throws comes out as it is. */
  public Object call(Class<?> manager, String name, Object... arguments) throws Throwable {
    Method model = Arrays.stream(manager.getMethods()).filter(m -> m.getName().equals(name)).findAny().orElseThrow();
    // Not by reflection, which would load the types of all the methods, missing or not.
    String descriptor = MethodType.methodType(model.getReturnType(), model.getParameterTypes()).descriptorString();
    Class<?> own = loadClass(manager.getName());
    MethodHandles.Lookup lookup = MethodHandles.publicLookup().in(own);
    return lookup.findVirtual(own, name, MethodType.fromMethodDescriptorString(descriptor, this))
        .bindTo(lookup.findConstructor(own, MethodType.methodType(void.class)).invoke())
        .invokeWithArguments(arguments);
  }

  @Override
  protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
    if (!name.startsWith("zq.") || name.endsWith("Listener")) return super.loadClass(name, resolve);
    if (missing.contains(name)) throw new ClassNotFoundException(name);
    Class<?> loaded = findLoadedClass(name);
    if (loaded != null) return loaded;

    String file = name.replace('.', '/') + ".class";
    byte[] code = Unchecked.get(() -> {
      if (Files.exists(folder.resolve(file))) return Files.readAllBytes(folder.resolve(file));
      try (InputStream in = getSystemResourceAsStream(file)) {
        return in.readAllBytes();
      }
    });
    return defineClass(name, code, 0, code.length);
  }

  @Override
  protected String findLibrary(String name) {
    WITH_A_LIBRARY.add(this);
    String file = System.mapLibraryName(name);
    return Unchecked.get(() -> Files.copy(HostTest.LIBRARIES.resolve(file), folder.resolve(file))).toString();
  }
}
