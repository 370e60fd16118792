#!/usr/bin/env bash
# Installs the scripting module as a package into a fresh virtual environment (with the system's
# site packages, offline) and runs examples/first_session.py from there against the bundled fake
# traffic server, outside the repository and without PYTHONPATH.
#
# usage: installed_session.sh [BUILD_DIR]   (default: <repo>/build; the module is built there)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
venv="$build/venv"
rm -rf "$venv"
/usr/bin/python3 -m venv --system-site-packages "$venv"
(cd "$root" && ZEPH_BUILD_DIR="$build" "$venv/bin/python3" -m pip install --quiet --no-build-isolation \
    --no-index --no-cache-dir .)
cd /tmp
exec bash "$root/scripts/with_fake_server.sh" traffic "$root/tests/fakeserver/scenarios/default.json" \
    env -u PYTHONPATH timeout 60 "$venv/bin/python3" "$root/examples/first_session.py" 127.0.0.1 {port} --timeout 5
