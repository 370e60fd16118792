#!/usr/bin/env bash
# Runs every example against the bundled fake servers on an existing build: the example program,
# the first session (examples/first_session.py) and the RTP program (examples/rtp_session.cpp)
# against the fake traffic server, the endpoint session (examples/endpoint_session.py) against the
# fake coordination server. Fails as soon as one does not exit 0.
#
# usage: examples.sh [BUILD_DIR]   (default: <repo>/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
"$build/examples/zephrodyne-example"
bash "$root/scripts/first_session.sh" "$build"
bash "$root/scripts/endpoint_session.sh" "$build"
bash "$root/scripts/rtp_session.sh" "$build"
