"""What a new user runs first: every example of the main job (scripts/examples.sh), the way an
example reports a failed step, and the README's first script against the bundled traffic server."""

import json
import os
import re
import subprocess
import sys

import pytest

from paths import BUILD, REPO, TESTS
from socket_support import refused_port

SCENARIO = os.path.join(TESTS, "fakeserver", "scenarios", "default.json")


def need_build():
    if not os.path.isdir(os.path.join(BUILD, "python")):
        pytest.skip("no build at %s" % BUILD)


def test_every_example_of_the_main_job_exits_0_and_reports_no_step_error():
    need_build()
    result = subprocess.run(["bash", os.path.join(REPO, "scripts", "examples.sh"), BUILD],
                            capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "step error" not in result.stderr, result.stderr
    assert "(Caught exception" not in result.stdout
    lines = result.stdout.splitlines()
    assert [line.split(":")[0] for line in lines if line.startswith("== example ")] == \
        ["== example %d of 4" % n for n in range(1, 5)]
    assert lines[-1] == "all 4 examples passed"
    # One version, the library's, printed once.
    assert len([line for line in lines if re.search(r"\b\d+\.\d+\.\d+\b", line) and "library" in line]) == 1


def test_a_failed_step_is_reported_on_stderr_and_fails_the_example(fake_servers):
    """Without an echo service the tunnel's step fails: the example goes on to the end, then exits 3."""
    need_build()
    with open(SCENARIO) as scenario:
        fake = fake_servers.start("traffic", scenario=json.load(scenario))
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    with refused_port() as free:
        result = subprocess.run([sys.executable, os.path.join(REPO, "examples", "first_session.py"), fake.host,
                                 str(fake.port), "--timeout", "5", "--tunnel-remote", "127.0.0.1:%d" % free],
                                env=env, capture_output=True, text=True, timeout=120)
    assert result.returncode == 3, result.stdout + result.stderr
    errors = [line for line in result.stderr.splitlines() if line.startswith("step error: ")]
    assert len(errors) == 1 and errors[0].startswith("step error: Tunnel: 127.0.0.1 -> 127.0.0.1:%d: " % free)
    assert result.stdout.splitlines()[-1] == "Disconnected"


def test_the_first_example_runs_again_against_the_same_server(fake_servers):
    """A server started by hand serves every later run too: its first capture's frames are gone
    then, which the example prints, but no step fails."""
    need_build()
    with open(SCENARIO) as scenario:
        fake = fake_servers.start("traffic", scenario=json.load(scenario))
    echo = fake.peer("echo")
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    for run in (1, 2):
        result = subprocess.run([sys.executable, os.path.join(REPO, "examples", "first_session.py"), fake.host,
                                 str(fake.port), "--timeout", "5", "--tunnel-remote", "127.0.0.1:%d" % echo["port"]],
                                env=env, capture_output=True, text=True, timeout=120)
        assert (run, result.returncode, result.stderr) == (run, 0, ""), result.stdout
    assert "Captured 0 frames (capture -)" in result.stdout


@pytest.mark.parametrize("example, opening", [("first_session.py", "Connects to a traffic server, "),
                                              ("endpoint_session.py", "Connects to a coordination server, ")])
def test_an_example_help_describes_it_in_whole_sentences(example, opening):
    need_build()
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"), COLUMNS="100")
    result = subprocess.run([sys.executable, os.path.join(REPO, "examples", example), "--help"], env=env,
                            capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    description = result.stdout.split("\n\n")[1]
    assert description.startswith(opening) and description.endswith("."), description


@pytest.mark.parametrize("option, value", [("--mac", "zz"), ("--client-mac", "00:00:5e:00:53"),
                                           ("--tunnel-remote", "foo"), ("--tunnel-remote", "127.0.0.1:x")])
def test_a_malformed_address_option_is_refused_before_connecting(option, value):
    need_build()
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    # Port 9 of an address nobody answers: the refusal must come before any connection attempt.
    result = subprocess.run([sys.executable, os.path.join(REPO, "examples", "first_session.py"), "192.0.2.1", "9",
                             option, value], env=env, capture_output=True, text=True, timeout=60)
    assert result.returncode == 2, result.stdout + result.stderr
    assert "argument %s: %r is" % (option, value) in result.stderr and "Traceback" not in result.stderr


def test_the_summary_names_every_example_that_failed(tmp_path):
    result = subprocess.run(["bash", os.path.join(REPO, "scripts", "examples.sh"), str(tmp_path)],
                            capture_output=True, text=True, timeout=120)
    assert result.returncode == 1
    assert "all 4 examples passed" not in result.stdout
    failed = [line for line in result.stderr.splitlines() if line.startswith("FAILED: ")]
    assert [line.split(" (")[0] for line in failed] == ["FAILED: example %d" % n for n in range(1, 5)]
    assert result.stderr.splitlines()[-1] == "4 of 4 examples failed"


def readme_first_script():
    with open(os.path.join(REPO, "README.md")) as readme:
        text = readme.read()
    marker = text.index("<!-- first script:")
    block = re.search(r"```python\n(.*?)```", text[marker:], re.S)
    return block.group(1)


def test_the_readme_first_script_runs_against_the_bundled_traffic_server(fake_servers):
    need_build()
    script = readme_first_script()
    assert len([line for line in script.splitlines() if line.strip()]) <= 12
    assert 'ServerAdd("127.0.0.1", 9002)' in script
    with open(SCENARIO) as scenario:
        fake = fake_servers.start("traffic", scenario=json.load(scenario))
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    result = subprocess.run([sys.executable, "-c", script.replace("9002", str(fake.port))], env=env,
                            capture_output=True, text=True, timeout=60)
    assert (result.returncode, result.stdout, result.stderr) == (0, "sent 1000 frames, received 1230\n", "")
    fake.wait_for("Port.Destroy")
