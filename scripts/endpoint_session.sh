#!/usr/bin/env bash
# Runs examples/endpoint_session.py against the bundled fake coordination server with its scenario of two endpoint agents.
#
# usage: endpoint_session.sh [BUILD_DIR]   (default: <repo>/build; the module is in BUILD_DIR/python)
#
# The fake server and its bounded waits: scripts/with_fake_server.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exec bash "$root/scripts/with_fake_server.sh" coordination "$root/tests/fakeserver/scenarios/coordination.json" \
    env PYTHONPATH="$build/python" timeout 60 /usr/bin/python3 "$root/examples/endpoint_session.py" 127.0.0.1 {port} --timeout 5
