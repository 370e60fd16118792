#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs every example against the bundled fake
# servers (scripts/examples.sh). It says what it builds and about how long that takes, shows the
# build's own progress, gives each example a heading and ends with "all 4 examples passed" or,
# on standard error, with the examples that failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
bash "$root/scripts/install-deps.sh"
echo "== building the C++ library, its Python module _zephrodyne, the example programs and the benchmarks"
echo "   in $root/build with $jobs parallel jobs: about 8 to 12 minutes from scratch on 2 cores (ccache"
echo "   makes a rebuild of unchanged sources quicker), seconds when the build is up to date"
bash "$root/scripts/build.sh" "$root/build" -DZEPH_BUILD_TESTS=OFF
echo "== built; running the 4 examples against the bundled fake servers"
bash "$root/scripts/examples.sh" "$root/build"
