"""Folders the Python tests use: the tests folder, the repository and the build under test."""
import os

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(TESTS)
BUILD = os.environ.get("ZEPH_BUILD_DIR") or os.path.join(REPO, "build")
