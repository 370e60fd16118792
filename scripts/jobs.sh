# Sourced by the build scripts: sets `jobs`, the number of parallel compile jobs, and defines
# `configure`, which configures a build folder. `jobs` is one per core,
# but no more than the memory available now allows, at 2 GiB a job (the compile of the binding's
# large generated source, the largest job of every build, peaks near 2.3 GiB; the others stay
# well below). ZEPH_JOBS overrides it.
jobs=${ZEPH_JOBS:-}
if [ -z "$jobs" ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
  available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  if [ "${available_kib:-0}" -gt 0 ]; then
    by_memory=$(( available_kib / (2 * 1024 * 1024) ))
    if [ "$by_memory" -lt 1 ]; then by_memory=1; fi
    if [ "$by_memory" -lt "$jobs" ]; then jobs=$by_memory; fi
  fi
fi

# configure <build-dir> [cmake arguments...]: configures the folder with Ninja where it is installed
# (it compiles a target's sources while the libraries that the target links are still being
# built, where make waits for them), or with the generator the folder already has.
configure() {
  local build=$1
  shift
  local generator=()
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake "${generator[@]}" -S "$root" -B "$build" "$@"
}
