// Preloaded into 32-bit Wine where the kernel runs no 32-bit programs: see scripts/windows. Wine starts each Windows
// process by executing its own loader, which must then go through the emulator as well.
// No header is included, so that no 32-bit development package is needed.

extern char** environ;
int execve(const char* path, char* const* arguments, char* const* environment);
int access(const char* path, int mode);

int execv(const char* path, char* const* arguments) {
  if (access(path, 0) != 0) return -1;  // Wine tries several loaders in turn
  int count = 0;
  while (arguments[count]) ++count;

  char* emulated[count + 2];
  emulated[0] = EMULATOR;
  emulated[1] = (char*)path;
  for (int i = 1; i <= count; ++i) emulated[i + 1] = arguments[i];
  return execve(EMULATOR, emulated, environ);
}
