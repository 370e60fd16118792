#!/usr/bin/env bash
# Runs examples/first_session.py against the bundled fake traffic server with its default scenario
# and an echo service for the TCP tunnel's step.
#
# usage: first_session.sh [BUILD_DIR] [PYTHON]
#   BUILD_DIR: default <repo>/build; the module is in BUILD_DIR/python.
#   PYTHON: an interpreter that has the module installed as a package (scripts/installed_session.sh);
#   the example then runs with it from the temporary folder, without PYTHONPATH.
#
# The fake server and its bounded waits: scripts/with_fake_server.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
python=${2:-}
# The default scenario, plus an echo service on a free loopback port for the TCP tunnel's step.
scenario=$(mktemp)
trap 'rm -f "$scenario"' EXIT
echo_port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 - "$root/tests/fakeserver/scenarios/default.json" "$echo_port" >"$scenario" <<'PY'
import json, sys
ops = json.load(open(sys.argv[1]))
print(json.dumps(ops + [{"op": "peer", "kind": "echo", "port": int(sys.argv[2])}]))
PY
if [ -n "$python" ]; then
    run=(env -u PYTHONPATH timeout 60 "$python")
    cd /tmp
else
    run=(env PYTHONPATH="$build/python" timeout 60 /usr/bin/python3)
fi
bash "$root/scripts/with_fake_server.sh" traffic "$scenario" \
    "${run[@]}" "$root/examples/first_session.py" 127.0.0.1 {port} --timeout 5 \
    --tunnel-remote "127.0.0.1:$echo_port"
