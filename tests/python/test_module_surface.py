"""The scripting module's surface against its checked-in list (module_surface.txt, beside this
file): every listed name is in the module, and the module offers no name the list lacks.

Names of areas still being built are listed in module_surface_pending.txt as well: they may be
missing, and only they. A pending name the module offers fails too, so that the pending list
shrinks as the areas arrive and ends empty."""

import collections
import os

import pytest

import _zephrodyne

HERE = os.path.dirname(os.path.abspath(__file__))
SURFACE_LIST = os.path.join(HERE, "module_surface.txt")
PENDING_LIST = os.path.join(HERE, "module_surface_pending.txt")

# What the import machinery gives every module object; these are not entries of the module table.
MODULE_OBJECT_ATTRIBUTES = {"__doc__", "__file__", "__loader__", "__name__", "__package__", "__spec__"}


def listed_names(path=SURFACE_LIST):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def test_the_list_names_each_entry_once():
    counts = collections.Counter(listed_names())
    twice = sorted(name for name, count in counts.items() if count > 1)
    assert not twice, "listed more than once in module_surface.txt: " + ", ".join(twice)


def test_pending_names_are_listed_names():
    unlisted = sorted(set(listed_names(PENDING_LIST)) - set(listed_names()))
    assert not unlisted, "pending but not in module_surface.txt: " + ", ".join(unlisted)


def test_the_module_offers_exactly_the_listed_names():
    listed = set(listed_names())
    pending = set(listed_names(PENDING_LIST))
    offered = set(dir(_zephrodyne)) - MODULE_OBJECT_ATTRIBUTES
    missing = sorted(listed - offered - pending)
    extra = sorted(offered - listed)
    arrived = sorted(pending & offered)
    problems = []
    if arrived:
        problems.append(f"pending but offered by the module: remove from module_surface_pending.txt "
                        f"({len(arrived)}):\n  " + "\n  ".join(arrived))
    if missing:
        problems.append(f"listed but missing from the module ({len(missing)}):\n  " + "\n  ".join(missing))
    if extra:
        problems.append(f"in the module but not listed ({len(extra)}):\n  " + "\n  ".join(extra))
    if problems:
        pytest.fail("\n".join(problems), pytrace=False)
