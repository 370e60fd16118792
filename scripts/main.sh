#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs every example against the bundled fake
# servers (scripts/examples.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DZEPH_BUILD_TESTS=OFF >/dev/null
bash "$root/scripts/examples.sh" "$root/build"
