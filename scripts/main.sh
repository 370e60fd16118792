#!/usr/bin/env bash
# The main job: installs what is missing, builds, runs the example program, runs the first
# session example (examples/first_session.py) and the RTP example program
# (examples/rtp_session.cpp) against the bundled fake traffic server, and the endpoint session
# example (examples/endpoint_session.py) against the bundled fake coordination server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DZEPH_BUILD_TESTS=OFF >/dev/null
"$root/build/examples/zephrodyne-example"
bash "$root/scripts/first_session.sh" "$root/build"
bash "$root/scripts/endpoint_session.sh" "$root/build"
bash "$root/scripts/rtp_session.sh" "$root/build"
