#!/usr/bin/env bash
# Runs every test from scratch: installs what is missing, builds, runs the C++ tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded RPC tests under ThreadSanitizer,
# a bounded fuzzing run of the RPC client's read path, the Python tests, and a brief run of the
# script benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
source "$root/scripts/stages.sh"
trap stage_end EXIT

stage "install what is missing"
bash "$root/scripts/install-deps.sh"

stage "check the shapes of the client API (old forms, includes against the layers)"
/usr/bin/python3 "$root/scripts/check_forms.py"
/usr/bin/python3 "$root/scripts/include_arrows.py" --check

# One build serves each purpose: the plain build makes the scripting module, the probe module, the
# benchmarks and the example; the C++ tests are built and run under the sanitizers only.
stage "build"
bash "$root/scripts/build.sh" "$root/build" -DZEPH_BUILD_TESTS=OFF

# The address and undefined-behaviour tree is compiled by clang++: unoptimised and instrumented,
# g++ takes about two and a half times as long for the same sources.
stage "build the C++ tests with sanitizers"
bash "$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_CXX_COMPILER=clang++ \
  -DZEPH_SANITIZE=ON -DZEPH_BUILD_PYTHON=OFF -DZEPH_BUILD_TOOLS=OFF
stage "C++ tests with AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$(nproc)" --timeout 600)

stage "build the threaded tests with ThreadSanitizer"
tsan="$root/build-tsan"
configure "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPH_TSAN=ON >/dev/null
cmake --build "$tsan" -j "$jobs" --target zeph_rpc_test zeph_api_capture_test zeph_api_tcp_test
stage "threaded tests with ThreadSanitizer (the RPC client and server, the packet dump's download, the TCP tunnel)"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/shared/rpc/test/tsan-suppressions.txt"
# Left out: the header and body fault table, and the length limit's two 100 MiB bodies, which
# take the one thread of the peer past its read time-out under this sanitizer.
"$tsan/shared/rpc/zeph_rpc_test" --gtest_brief=1 \
  --gtest_filter='ClientServer.*:ClientLifecycle.*:ClientOwnReply.*:ClientInterleavings.*:HandOver.*:Request.*:ClientKeepAlive.*:Client.*:Server*.*:MessageClient.*:-Client.HeaderAndBodyFaultsCloseTheConnection:Client.ARequestOverTheLimitIsSentWhenItCompressesBelowItAndRefusedAloneWhenNot'
"$tsan/client/test/capture/zeph_api_capture_test" --gtest_brief=1 --gtest_filter='PacketDump.*'
"$tsan/client/test/tcp/zeph_api_tcp_test" --gtest_brief=1 --gtest_filter='TCPTunnel.*'
unset TSAN_OPTIONS

stage "build the fuzz target"
fuzz="$root/build-fuzz"
configure "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZEPH_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j "$jobs" --target reply_stream_fuzz reply_stream_seeds
stage "fuzzing the client's read path"
rm -rf "$fuzz/fuzz/corpus" && mkdir -p "$fuzz/fuzz/corpus"
# -timeout is generous because a loaded machine can stall one unit for seconds. -max_len bounds
# what one input can expand to (zlib: about 1000 times), so that the decoded value trees stay
# well below the memory limit.
"$fuzz/fuzz/reply_stream_fuzz" -runs=1000000 -max_total_time=60 -timeout=60 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$fuzz/fuzz/" "$fuzz/fuzz/corpus" "$fuzz/fuzz/seeds"

# One worker process per core (pytest-xdist): a test spends much of its time waiting for its fake
# server, a process of its own.
stage "Python tests"
ZEPH_BUILD_DIR="$root/build" /usr/bin/python3 -m pytest -q -n "$(nproc)" "$root/tests/python"

stage "the Ctrl-C tests once more, started with SIGINT ignored (as a background job inherits it)"
(trap '' INT; ZEPH_BUILD_DIR="$root/build" /usr/bin/python3 -m pytest -q -k ctrl_c "$root/tests/python")

stage "every example against the bundled fake servers"
bash "$root/scripts/examples.sh" "$root/build" >/dev/null

stage "the module installed as a package, running the first example"
bash "$root/scripts/installed_session.sh" "$root/build"

stage "script benchmark, brief run (request counts only, no times)"
/usr/bin/python3 "$root/bench/python_bench.py" --smoke --build "$root/build"
stages_done
echo "== all tests passed"
