"""Installs the scripting module (`zephrodyne` and its extension `_zephrodyne`) as a package.

The extension is built by the project's own CMake build, in <repo>/build unless ZEPH_BUILD_DIR
names another build folder; only the module's target is built. Offline, with Debian's tools:

    python3 -m venv --system-site-packages /tmp/venv
    /tmp/venv/bin/python3 -m pip install --no-build-isolation .
"""
import glob
import os
import re
import shutil
import subprocess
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


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    """Builds the module with CMake and copies the extension and its proxy file into the package."""

    def build_extension(self, ext):
        build = os.path.abspath(os.environ.get("ZEPH_BUILD_DIR", os.path.join(ROOT, "build")))
        jobs = subprocess.run(["bash", "-c", "source scripts/jobs.sh && echo $jobs"], cwd=ROOT,
                              check=True, capture_output=True, text=True).stdout.strip() or "2"
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DPython3_EXECUTABLE=" + PYTHON], check=True)
        subprocess.run(["cmake", "--build", build, "--target", "_zephrodyne", "-j", jobs], check=True)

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
