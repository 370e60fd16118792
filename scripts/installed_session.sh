#!/usr/bin/env bash
# Installs the scripting module as a package into a fresh virtual environment (with the system's
# site packages, offline), checks that the package's version is the library's, and runs
# examples/first_session.py from there against the bundled fake traffic server (with the echo
# service for its tunnel, as scripts/examples.sh runs it), outside the repository and without
# PYTHONPATH. Fails when the example does not exit 0: a step that fails makes it exit 3.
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
(cd /tmp && env -u PYTHONPATH "$venv/bin/python3" -c '
import importlib.metadata, sys, zephrodyne
package, library = importlib.metadata.version("zephrodyne"), zephrodyne.QX().APIVersionGet()
if package != library:
    sys.exit("the package zephrodyne is version %s, its library %s" % (package, library))
print("zephrodyne %s installed in %s" % (package, sys.prefix))
')
exec bash "$root/scripts/first_session.sh" "$build" "$venv/bin/python3"
