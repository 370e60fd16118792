#!/usr/bin/env bash
# Runs every example against the bundled fake servers on an existing build: the example program,
# the first session (examples/first_session.py) and the RTP program (examples/rtp_session.cpp)
# against the fake traffic server, the endpoint session (examples/endpoint_session.py) against the
# fake coordination server.
#
# Each example gets a heading; the last line says "all 4 examples passed", or (on standard error)
# which examples failed. An example fails when it does not exit 0; the Python examples report a
# step that failed as a line "step error: STEP: MESSAGE" on standard error and exit non-zero.
# Every example runs even when an earlier one failed; the exit status is 1 when one did.
#
# usage: examples.sh [BUILD_DIR]   (default: <repo>/build)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1

names=("the example program (examples/example.cpp)"
       "the first session against the fake traffic server (examples/first_session.py)"
       "the endpoint session against the fake coordination server (examples/endpoint_session.py)"
       "the RTP program against the fake traffic server (examples/rtp_session.cpp)")
run_example() {
    case $1 in
        0) "$build/examples/zephrodyne-example" ;;
        1) bash "$root/scripts/first_session.sh" "$build" ;;
        2) bash "$root/scripts/endpoint_session.sh" "$build" ;;
        3) bash "$root/scripts/rtp_session.sh" "$build" ;;
    esac
}
failed=()
for i in "${!names[@]}"; do
    echo
    echo "== example $((i + 1)) of ${#names[@]}: ${names[$i]}"
    if run_example "$i"; then :; else
        status=$?
        failed+=("example $((i + 1)) (${names[$i]%% (*}) exited with status $status")
    fi
done
echo
if [ ${#failed[@]} -eq 0 ]; then
    echo "all ${#names[@]} examples passed"
    exit 0
fi
for line in "${failed[@]}"; do echo "FAILED: $line" >&2; done
echo "${#failed[@]} of ${#names[@]} examples failed" >&2
exit 1
