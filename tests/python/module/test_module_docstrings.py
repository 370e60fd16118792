"""The docstrings that help() shows: every script function of the API's classes and every free
function has one of its own that says more than its name, and a counter getter's text names the
counter it reads, so that no text serves two getters that read different counters.

Script functions are the public methods of the proxy classes of the API (the list, map and pair
types and their iterator follow the interpreter's sequence protocol and are left out) and the
module's public free functions."""

import re

import pytest

import zephrodyne

# Functions that carry no text, or a marker text only, on purpose.
UNDOCUMENTED = {
    "VLANTag.ProtocolIDSet",
    "LatencyDistributionResultHistory.CumulativeCompletedGet",
    "LatencyDistributionResultHistory.IntervalCompletedGet",
}
PRIVATE_MARKER = ":meta private:"

# Words that say nothing beyond a name.
FILLER = {"the", "a", "an", "of", "its", "it", "is", "to", "and", "or", "in", "on", "this", "get", "set", "value"}


def is_container(cls):
    return hasattr(cls, "iterator") or hasattr(cls, "first") or cls.__name__ == "SwigPyIterator"


def script_functions():
    functions = {}
    for name, member in vars(zephrodyne).items():
        if name.startswith(("_", "SWIG")):
            continue
        if isinstance(member, type):
            if member.__module__ != "zephrodyne" or is_container(member):
                continue
            for method, function in vars(member).items():
                if not method.startswith("_") and callable(function):
                    functions[name + "." + method] = function
        elif callable(member):
            functions[name] = member
    return functions


FUNCTIONS = script_functions()


def summary(doc):
    """The text before the first field list (:param ...:, :rtype: ...)."""
    return doc.split("\n:")[0].strip()


def name_words(name):
    return {w.lower() for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+", name.rpartition(".")[2])}


def test_the_functions_are_found():
    # The census spans the free functions, the root, results and the families.
    for name in ("QX", "Zephrodyne.ServerAdd", "TCPResultData.RxSegmentCountTotalGet",
                 "IGMPProtocolInfo.RxQueriesGet", "StreamResultHistory.CumulativeGet"):
        assert name in FUNCTIONS
    assert not [name for name in FUNCTIONS if name.startswith(("IntegerList.", "Int64Pair.", "SwigPyIterator."))]


def test_every_script_function_has_a_text_that_says_more_than_its_name():
    missing, bare = [], []
    for name, function in sorted(FUNCTIONS.items()):
        if name in UNDOCUMENTED:
            continue
        doc = (function.__doc__ or "").strip()
        if not doc:
            missing.append(name)
        elif doc != PRIVATE_MARKER and not set(re.findall(r"[a-z]+", summary(doc).lower())) - name_words(name) - FILLER:
            bare.append(name + ": " + summary(doc))
    assert missing == [], "without a docstring: " + ", ".join(missing)
    assert bare == [], "a docstring that restates the name:\n" + "\n".join(bare)


def test_the_functions_left_undocumented_are_so_on_purpose():
    assert [name for name in sorted(UNDOCUMENTED) if (FUNCTIONS[name].__doc__ or "").strip()] == []


# Counter getters: the getters of the result classes (the refreshable results and the samples of
# the histories) apart from those below, which read no counter.
NOT_COUNTERS = re.compile(
    r"(Cumulative|Interval(?!Duration))\w*Get\w*$|Sampling\w+|RefreshTimestampGet|TypeGet|Clear|"
    r"DebugCounters\w+|Frames(Get|GetByIndex)|StateNameGet|PcapLastFileNameGet|Pcap\w+Save|Rx(Unicast|Broadcast|All)Get|"
    r"InterfaceGet|PacketCountBucketsGet|\w+(Speed|Rate)Get")


# Getters of result classes that read no counter: the stream's runtime status (a status map), and
# the frames outside a size modifier's sizes (always 0: the server sends none).
NOT_READING_COUNTERS = re.compile(r"StreamRuntimeStatus\.\w+|FrameSizeModifierResultSnapshot\.PacketCount(Below|Above)\w+")

def counter_getters():
    def is_result(cls):
        return (issubclass(cls, zephrodyne.AbstractRefreshableResult) or cls.__name__.endswith("ResultData")
                or cls.__name__.endswith("ResultRxData"))
    getters = {}
    for name, function in FUNCTIONS.items():
        owner, _, method = name.partition(".")
        cls = getattr(zephrodyne, owner)
        if method and isinstance(cls, type) and is_result(cls) and method.endswith("Get") \
                and not NOT_COUNTERS.fullmatch(method) and not NOT_READING_COUNTERS.fullmatch(name):
            getters[name] = (function.__doc__ or "").strip()
    return getters


COUNTER_GETTERS = counter_getters()


def test_counter_getters_are_found():
    for name in ("FrameResultData.PacketCountGet", "LatencyBasicResultSnapshot.JitterGet",
                 "MLDProtocolInfo.TxVersion2ListenerReportsGet", "ICMPv6EchoSessionInfo.RxEchoRepliesGet",
                 "HTTPMultiResultSnapshot.ConnectionsRefusedGet", "InterfaceMonitorResultData.TxFramesizeMaximumGet",
                 "ZephrodynePortResultRxData.FramesizeMinimumGet", "CaptureResultSnapshot.ErrorCountGet"):
        assert name in COUNTER_GETTERS
    assert "StreamResultHistory.CumulativeLengthGet" not in COUNTER_GETTERS


def test_a_counter_getter_names_its_counter():
    unnamed = sorted(name for name, doc in COUNTER_GETTERS.items() if not re.search(r"``[A-Z][A-Za-z0-9]+``", summary(doc)))
    assert unnamed == [], "counter getters whose text names no counter: " + ", ".join(unnamed)


def test_no_text_serves_getters_that_read_different_counters():
    # Two getters read the same counter when they have the same name and their texts name the
    # same counters; a text shared beyond that says too little to tell them apart.
    readers = {}
    for name, doc in COUNTER_GETTERS.items():
        counters = tuple(re.findall(r"``([A-Z][A-Za-z0-9]+)``", summary(doc)))
        readers.setdefault(doc, set()).add((name.partition(".")[2], counters))
    shared = {doc: sorted(getters) for doc, getters in readers.items() if len(getters) > 1}
    assert shared == {}, "\n".join("%r: %s" % (doc[:60], getters) for doc, getters in shared.items())
