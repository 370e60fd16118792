#!/usr/bin/env bash
# Runs the RTP example program (examples/rtp_session.cpp) against the bundled fake traffic server with its default scenario.
#
# usage: rtp_session.sh [BUILD_DIR]   (default: <repo>/build; the program is in BUILD_DIR/examples)
#
# The fake server and its bounded waits: scripts/with_fake_server.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exec bash "$root/scripts/with_fake_server.sh" traffic "$root/tests/fakeserver/scenarios/default.json" \
    timeout 60 "$build/examples/zephrodyne-rtp-example" 127.0.0.1 {port}
