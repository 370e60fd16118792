#!/usr/bin/env bash
# Runs every test from scratch: installs what is missing, builds, runs the C++ tests (also under
# AddressSanitizer and UndefinedBehaviorSanitizer) and the Python tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

bash "$root/scripts/install-deps.sh"

echo "== build"
bash "$root/scripts/build.sh" "$root/build"
echo "== C++ tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 300)

echo "== build with sanitizers"
bash "$root/scripts/build.sh" "$root/build-sanitize" -DZEPH_SANITIZE=ON
echo "== C++ tests with sanitizers"
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 600)

if compgen -G "$root/tests/python/test_*.py" >/dev/null; then
  echo "== Python tests"
  ZEPH_BUILD_DIR="$root/build" /usr/bin/python3 -m pytest -q "$root/tests/python"
fi
echo "== all tests passed"
