"""Installs the scripting module (`zephrodyne` and its extension `_zephrodyne`) as a package.

The extension is built by the project's own CMake build, in <repo>/build unless ZEPH_BUILD_DIR
names another build folder; only the module's target is built. Offline, with Debian's tools:

    python3 -m venv --system-site-packages /tmp/venv
    /tmp/venv/bin/python3 -m pip install --no-build-isolation .

pip shows nothing of a build's output unless it fails (or with -v), and a first build takes
minutes; so the build's progress goes straight to the terminal when there is one.
"""
import contextlib
import glob
import os
import re
import shutil
import subprocess
import sys
import sysconfig

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))
# The interpreter the module is built for; a virtual environment made from it shares its ABI.
PYTHON = "/usr/bin/python3"


def project_version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake_lists:
        match = re.search(r"project\(\w+ VERSION ([0-9.]+)", cmake_lists.read())
    if not match:
        raise RuntimeError("CMakeLists.txt names no project version")
    return match.group(1)


@contextlib.contextmanager
def progress_output():
    """Where the build's progress goes: the terminal when pip keeps our output to itself and
    there is one, else standard output (which pip shows with -v)."""
    if not sys.stdout.isatty():
        try:
            terminal = open("/dev/tty", "w")
        except OSError:
            terminal = None
        if terminal is not None:
            with terminal:
                yield terminal
            return
    yield sys.stdout


def run_showing_progress(command, out):
    """Runs a build step with its output copied line by line to `out`; its errors go to standard
    error as they are (pip shows them when the build fails)."""
    out.flush()
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, errors="replace") as step:
        for line in step.stdout:
            out.write(line)
            out.flush()
    if step.returncode != 0:
        raise subprocess.CalledProcessError(step.returncode, command)


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    """Builds the module with CMake and copies the extension and its proxy file into the package."""

    def build_extension(self, ext):
        build = os.path.abspath(os.environ.get("ZEPH_BUILD_DIR", os.path.join(ROOT, "build")))
        jobs = subprocess.run(["bash", "-c", "source scripts/jobs.sh && echo $jobs"], cwd=ROOT,
                              check=True, capture_output=True, text=True).stdout.strip() or "2"
        with progress_output() as out:
            out.write("zephrodyne %s: building the library and its Python module with CMake in %s, %s jobs "
                      "(about 8 minutes from scratch on 2 cores; seconds when the build is up to date)\n"
                      % (project_version(), build, jobs))
            run_showing_progress(["cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                                  "-DPython3_EXECUTABLE=" + PYTHON], out)
            run_showing_progress(["cmake", "--build", build, "--target", "_zephrodyne", "-j", jobs], out)

        suffix = sysconfig.get_config_var("EXT_SUFFIX")
        built = os.path.join(build, "python", "_zephrodyne" + suffix)
        if not os.path.exists(built):
            found = glob.glob(os.path.join(build, "python", "_zephrodyne*.so"))
            raise RuntimeError("the build made %s, not %s: build with the interpreter %s"
                               % (", ".join(found) or "no extension", os.path.basename(built), PYTHON))
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(built, target)
        shutil.copyfile(os.path.join(build, "python", "zephrodyne.py"),
                        os.path.join(os.path.dirname(target), "zephrodyne.py"))


setup(
    name="zephrodyne",
    version=project_version(),
    description="Client library of a network traffic generator and analyser",
    py_modules=[],
    ext_modules=[CMakeExtension("_zephrodyne")],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.10",
    zip_safe=False,
)
