# What the scripts share. It leaves them in the top folder of the project.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing ${missing[*]}"
  as_root apt-get update -qq || echo "Some package lists could not be updated; going on with the others." >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure FOLDER [CMAKE OPTION]...
# Every build folder gets the same key material: the file that QVX_SECRETS_FILE names, or else qvx.secrets.
configure() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja --log-level=NOTICE -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DQVX_SECRETS_FILE="${QVX_SECRETS_FILE:-}" "$@" >/dev/null
}

# build_release TARGET...
build_release() {
  configure build/release -DCMAKE_BUILD_TYPE=Release
  cmake --build build/release --target "$@"
}

# run_tests FOLDER [CTEST OPTION]...
run_tests() {
  ctest --test-dir "$@" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# A folder that goes when the script ends.
make_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# run_java CLASS [JVM OPTION]...
# Runs a program on the Release build and the scratch folder, without the libraries' notes on the folders they create.
run_java() {
  local class=$1 build=build/release
  shift
  java "$@" -Dqvx.secrets="${QVX_SECRETS_FILE:-qvx.secrets}" \
    -Djava.library.path="$build/lib:$build/bench:/usr/lib/$(g++ -print-multiarch)/jni" \
    -cp "$build/host/host.jar:$build/host/demo.jar:$build/bench/bench.jar:/usr/share/java/sqlite-jdbc.jar" \
    "$class" "$scratch" | grep --line-buffered -v ' does not exist$'
}
