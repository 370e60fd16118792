#!/usr/bin/env bash
# Runs one command against a bundled fake server.
#
# usage: with_fake_server.sh KIND SCENARIO COMMAND [ARG...]
#   KIND: traffic or coordination; SCENARIO: a scenario file; every ARG that is "{port}" becomes
#   the server's port. The command's exit status is this script's.
#
# The fake server runs on 127.0.0.1 and a free port, which it prints as JSON; it is stopped when
# this script ends, also on failure or interruption. Every wait is bounded.
set -euo pipefail
kind=$1
scenario=$2
shift 2
python=/usr/bin/python3
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$server_pid" 2>/dev/null || true
    fi
    exec 3>&- 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server leaves when its standard input closes; this script holds it open on fd 3.
mkfifo "$work/stdin"
exec 3<>"$work/stdin"
PYTHONPATH="$root/tests" "$python" -m fakeserver --kind "$kind" --host 127.0.0.1 --port 0 \
    --scenario "$scenario" <"$work/stdin" >"$work/server.json" 2>"$work/server.err" &
server_pid=$!

port=""
for _ in $(seq 100); do
    if [ -s "$work/server.json" ]; then
        port=$("$python" -c 'import json, sys; print(json.loads(open(sys.argv[1]).readline())["port"])' "$work/server.json") || true
        break
    fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "with_fake_server.sh: the fake server did not start" >&2
    cat "$work/server.json" "$work/server.err" >&2 || true
    exit 1
fi


args=()
for arg in "$@"; do
    if [ "$arg" = "{port}" ]; then args+=("$port"); else args+=("$arg"); fi
done
"${args[@]}"
