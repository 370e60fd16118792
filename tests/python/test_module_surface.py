"""The scripting module's surface against its checked-in list (module_surface.txt, beside this
file): every listed name is in the module, and the module offers no name the list lacks."""

import collections
import os

import pytest

import _zephrodyne

SURFACE_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "module_surface.txt")

# What the import machinery gives every module object; these are not entries of the module table.
MODULE_OBJECT_ATTRIBUTES = {"__doc__", "__file__", "__loader__", "__name__", "__package__", "__spec__"}


def listed_names():
    with open(SURFACE_LIST, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def test_the_list_names_each_entry_once():
    counts = collections.Counter(listed_names())
    twice = sorted(name for name, count in counts.items() if count > 1)
    assert not twice, "listed more than once in module_surface.txt: " + ", ".join(twice)


def test_the_module_offers_exactly_the_listed_names():
    listed = set(listed_names())
    offered = set(dir(_zephrodyne)) - MODULE_OBJECT_ATTRIBUTES
    missing = sorted(listed - offered)
    extra = sorted(offered - listed)
    problems = []
    if missing:
        problems.append(f"listed but missing from the module ({len(missing)}):\n  " + "\n  ".join(missing))
    if extra:
        problems.append(f"in the module but not listed ({len(extra)}):\n  " + "\n  ".join(extra))
    if problems:
        pytest.fail("\n".join(problems), pytrace=False)
