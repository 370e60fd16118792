#!/usr/bin/env bash
# Runs examples/first_session.py against the bundled fake traffic server with its default scenario.
#
# usage: first_session.sh [BUILD_DIR]   (default: <repo>/build; the module is in BUILD_DIR/python)
#
# The fake server and its bounded waits: scripts/with_fake_server.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exec bash "$root/scripts/with_fake_server.sh" traffic "$root/tests/fakeserver/scenarios/default.json" \
    env PYTHONPATH="$build/python" timeout 60 /usr/bin/python3 "$root/examples/first_session.py" 127.0.0.1 {port} --timeout 5
