"""IGMP and MLD from scripts: sessions as created on the server, filtered listens at once and by
schedule, the byte-wide enumeration arguments, the counters, and the tear-down of both protocols."""

import pytest

import zephrodyne
from addressing_support import start_addressing_server
from child_support import ChildScript
from fakeserver import error, reply
from multicast_support import IGMP_ID, MLD_ID, igmp, mld, names, new_port, reading, sent, sources, traffic  # noqa: F401
from port_support import port, root, start_traffic_server  # noqa: F401

PARSE_ERROR = {"igmp": "Quorvane::IPv4Address::ParseError: IPv4Address.ParseError",
               "mld": "Quorvane::IPv6Address::ParseError: IPv6Address.ParseError"}


@pytest.fixture
def protocols(igmp, mld):
    return {"igmp": igmp, "mld": mld}


# ---- Sessions -----------------------------------------------------------------------------------

@pytest.mark.parametrize("kind, add, text, version, canonical", [
    ("igmp", "SessionV1Add", "10.0.0.1", 1, "10.0.0.1"),
    ("igmp", "SessionV2Add", "235.000.000.001", 2, "235.0.0.1"),
    ("igmp", "SessionV3Add", "232.1.1.1", 3, "232.1.1.1"),
    ("mld", "SessionV1Add", "2001:db8::1", 1, "2001:0db8:0000:0000:0000:0000:0000:0001"),
    ("mld", "SessionV2Add", "FF02::16", 2, "ff02:0000:0000:0000:0000:0000:0000:0016"),
])
def test_create_session_sends_version_and_canonical_address(protocols, traffic, kind, add, text, version, canonical):
    session = getattr(protocols[kind], add)(text)
    pid = IGMP_ID if kind == "igmp" else MLD_ID
    assert sent(traffic, "IGMP.", "MLD.") == [(kind.upper() + ".CreateSession", '[%dL, %d, "%s"]' % (pid, version, canonical))]
    assert session.VersionGet() == version
    assert session.MulticastAddressGet() == canonical


@pytest.mark.parametrize("kind, text", [("igmp", "224.0.0.256"), ("igmp", "224.0.0"), ("mld", "ff02::zz"), ("mld", "")])
def test_unparsable_address_raises_and_sends_nothing(protocols, traffic, kind, text):
    with pytest.raises(RuntimeError) as raised:
        protocols[kind].SessionV1Add(text)
    assert str(raised.value) == PARSE_ERROR[kind]
    assert sent(traffic, "IGMP.", "MLD.") == []


def test_versions_keep_their_own_commands(igmp, mld, traffic):
    v1, v2 = igmp.SessionV1Add("239.1.1.1"), igmp.SessionV2Add("239.1.1.1")
    l1 = mld.SessionV1Add("ff02::1")
    traffic.clear_log()
    v1.Join(), v2.Join(), v2.Leave(), v2.Leave(), l1.ListeningStart(), l1.ListeningStop()
    assert names(traffic, "IGMP.", "MLD.") == ["IGMP.Join", "IGMP.Join", "IGMP.Leave", "IGMP.Leave",
                                               "MLD.StartListening", "MLD.StopListening"]
    with pytest.raises(TypeError) as raised:
        _ = zephrodyne._zephrodyne.IGMPv1MemberSession_Join(v2)
    assert str(raised.value) == "in method 'IGMPv1MemberSession_Join', argument 1 of type 'API::IGMPv1MemberSession *'"


# ---- Filtered listens: the two session operations and the two schedule setters -----------------

class Listen:
    """One of the four listen operations, with its session or schedule and its cache."""

    def __init__(self, kind, holder, mode_command, sources_command, schedule):
        self.kind, self.holder, self.schedule = kind, holder, schedule
        self.commands = (mode_command, sources_command)

    def set_mode(self, mode):
        if self.schedule:
            self.holder.SourceFilterSet(mode)
        else:
            self.holder.MulticastListen(mode, self.cached()[1])

    def set_sources(self, texts):
        if self.schedule:
            self.holder.MulticastSourcesSet(texts)
        else:
            self.holder.MulticastListen(self.cached()[0], texts)

    def cached(self):
        if self.schedule:
            return self.holder.SourceFilterGet(), self.holder.MulticastSourcesGet()
        return self.holder.SourceFilterModeGet(), self.holder.SourceListGet()


LISTENS = ["igmp session", "igmp schedule", "mld session", "mld schedule"]
ADDRESSES = {"igmp": ("10.0.0.1", "010.000.000.002", "10.0.0.2"),
             "mld": ("ff02::1:3", "FF02::0002", "ff02:0000:0000:0000:0000:0000:0000:0002")}
CANONICAL_FIRST = {"igmp": "10.0.0.1", "mld": "ff02:0000:0000:0000:0000:0000:0001:0003"}


@pytest.fixture(params=LISTENS)
def listen(request, igmp, mld, traffic):
    kind, what = request.param.split()
    if kind == "igmp":
        session = igmp.SessionV3Add("232.1.1.1")
        maker, commands = zephrodyne.IGMPIPMulticastListen, ("IGMP.Schedule.SetFilterMode", "IGMP.Schedule.SetSourceList")
        listen_command = "IGMP.IPMulticastListen"
    else:
        session = mld.SessionV2Add("ff3e::8000:1")
        maker, commands = zephrodyne.MLDv2IPMulticastListen, ("MLD.Schedule.SetFilterMode", "MLD.Schedule.SetSourceList")
        listen_command = "MLD.IPv6MulticastListen"
    traffic.clear_log()
    if what == "schedule":
        return Listen(kind, maker(session), commands[0], commands[1], True)
    return Listen(kind, session, listen_command, listen_command, False)


def listen_sent(traffic, listen):
    return [r.args for r in traffic.requests() if r.name in listen.commands]


def test_new_listen_state(listen, traffic):
    if listen.schedule:
        # The constructor sent the mode Exclude and no source list.
        assert [(r.name, [str(a) for a in list(r.args)[1:]]) for r in traffic.requests()
                if r.name.startswith(listen.kind.upper())] == [
            (listen.kind.upper() + ".CreateIPMulticastListenSchedule", []), (listen.commands[0], ["0"])]
        assert listen.cached()[0] == zephrodyne.MulticastSourceFilter_Exclude
    else:
        assert traffic.requests() == []
        assert listen.cached()[0] == zephrodyne.MulticastSourceFilter_Include
        description = listen.holder.DescriptionGet()
        assert "SourceFilterMode: include" in description and "SourceList: (empty)" in description
    assert list(listen.cached()[1]) == []


def test_canonical_texts_are_sent_and_typed_ones_kept(listen, traffic):
    typed = ADDRESSES[listen.kind][:2]
    listen.set_sources(sources(*typed))
    assert str(listen_sent(traffic, listen)[-1][-1]) == '["%s", "%s"]' % (CANONICAL_FIRST[listen.kind], ADDRESSES[listen.kind][2])
    assert list(listen.cached()[1]) == list(typed)
    listen.set_sources(sources())
    assert str(listen_sent(traffic, listen)[-1][-1]) == "[]"
    assert list(listen.cached()[1]) == []


def test_bad_mode_or_source_sends_nothing_and_keeps_the_cache(listen, traffic):
    listen.set_mode(zephrodyne.MulticastSourceFilter_Exclude)
    listen.set_sources(sources(ADDRESSES[listen.kind][0]))
    before, count = (listen.cached()[0], list(listen.cached()[1])), len(listen_sent(traffic, listen))
    with pytest.raises(zephrodyne.ConfigError) as raised:
        listen.set_mode(2)
    assert str(raised.value) == "Failed to parse enum string: 2"
    with pytest.raises(RuntimeError) as raised:
        listen.set_sources(sources(ADDRESSES[listen.kind][0], "not an address", ADDRESSES[listen.kind][1]))
    assert str(raised.value) == PARSE_ERROR[listen.kind]
    assert (listen.cached()[0], list(listen.cached()[1])) == before
    assert len(listen_sent(traffic, listen)) == count


def test_refused_listen_keeps_the_cache(listen, traffic):
    traffic.on(listen.commands[1], error(["DomainError", "ConfigError", "InvalidConfig"], "no"))
    with pytest.raises(zephrodyne.ConfigError):
        listen.set_sources(sources(ADDRESSES[listen.kind][0]))
    assert list(listen.cached()[1]) == []


def test_sources_must_be_a_string_list(igmp, mld):
    session = igmp.SessionV3Add("232.1.1.1")
    with pytest.raises(TypeError) as raised:
        session.MulticastListen(0, ["10.0.0.1"])
    assert str(raised.value) == ("in method 'IGMPv3MemberSession_MulticastListen', argument 3 of type "
                                 "'std::vector< std::string,std::allocator< std::string > > const &'")
    schedule = zephrodyne.MLDv2IPMulticastListen(mld.SessionV2Add("ff02::1"))
    with pytest.raises(TypeError) as raised:
        schedule.MulticastSourcesSet(("ff02::2",))
    assert str(raised.value) == ("in method 'MLDv2IPMulticastListen_MulticastSourcesSet', argument 2 of type "
                                 "'std::vector< std::string,std::allocator< std::string > >'")
    with pytest.raises(ValueError):
        schedule.MulticastSourcesSet(None)


# A signal handler that deletes the script's list of sources while the listen waits for its
# reply: the session keeps the sources that it sent. Run in a child process: the fault read the
# deleted list.
@pytest.mark.parametrize("protocol, group, source", [
    ("port.Layer3IPv4Set().ProtocolIgmpGet().SessionV3Add", "232.1.1.1", "10.0.%d.%d"),
    ("port.Layer3IPv6Set().ProtocolMldGet().SessionV2Add", "ff3e::1", "2001:db8::%x:%x"),
])
def test_a_handler_that_deletes_the_sources_while_the_listen_waits(fake_servers, protocol, group, source):
    server = start_traffic_server(fake_servers)
    for command in ("IGMP.IPMulticastListen", "MLD.IPv6MulticastListen"):
        server.on(command, reply(delay=0.5), then="default")
    given = [source % (i // 200 + 1, i % 200 + 1) for i in range(400)]
    script = """
        import signal, _zephrodyne, zephrodyne
        port = zephrodyne.QX().ServerAdd("127.0.0.1", %d).PortCreate("nontrunk-1")
        port.Layer2EthIISet()
        session = %s(%r)
        given = zephrodyne.StringList(%r)
        signal.signal(signal.SIGALRM, lambda *_: _zephrodyne.delete_StringList(given))
        signal.setitimer(signal.ITIMER_REAL, 0.1)
        session.MulticastListen(zephrodyne.MulticastSourceFilter_Include, given)
        print(list(session.SourceListGet()), flush=True)
    """ % (server.port, protocol, group, given)
    with ChildScript(script) as child:
        out = child.line()
        assert child.wait() == 0, child.errors()
    assert (out, child.errors()) == ("%r\n" % given, "")


# ---- Byte-wide enumeration arguments -------------------------------------------------------------

# The low byte of a 32-bit int is the value; the operation itself judges it.
@pytest.mark.parametrize("value, outcome", [
    (0, 0), (1, 1), (True, 1), (256, 0), (257, 1), (-255, 1), (2 ** 31 - 255, 1),
    (2, zephrodyne.ConfigError), (255, zephrodyne.ConfigError), (-1, zephrodyne.ConfigError),
    (2 ** 31, OverflowError), (-2 ** 31 - 1, OverflowError), (1.0, TypeError),
])
def test_filter_argument_range(igmp, traffic, value, outcome):
    schedule = zephrodyne.IGMPIPMulticastListen(igmp.SessionV3Add("232.1.1.1"))
    traffic.clear_log()
    if isinstance(outcome, int):
        schedule.SourceFilterSet(value)
        assert schedule.SourceFilterGet() == outcome
        assert len(traffic.requests("IGMP.Schedule.SetFilterMode")) == 1
        return
    with pytest.raises(outcome) as raised:
        schedule.SourceFilterSet(value)
    if outcome is not zephrodyne.ConfigError:
        assert str(raised.value) == "in method 'IGMPIPMulticastListen_SourceFilterSet', argument 2 of type 'API::MulticastSourceFilter'"
    assert traffic.requests() == []
    assert schedule.SourceFilterGet() == zephrodyne.MulticastSourceFilter_Exclude


@pytest.mark.parametrize("function, value, outcome", [
    ("IGMPVersionToString", 3, "3"), ("MLDVersionToString", 2, "2"), ("MulticastFilterToString", 1, "include"),
    ("IGMPVersionToString", 0, RuntimeError), ("IGMPVersionToString", 4, RuntimeError),
    ("MLDVersionToString", 3, RuntimeError), ("IGMPVersionToString", 257, "1"),
    ("MulticastFilterToString", -255, "include"), ("MulticastFilterToString", -1, RuntimeError),
    ("IGMPVersionToString", 2 ** 32, OverflowError),
    ("IGMPVersionToString", "1", TypeError),
])
def test_converters(function, value, outcome):
    call = getattr(zephrodyne, function)
    if isinstance(outcome, str):
        assert call(value) == outcome
        return
    with pytest.raises(outcome) as raised:
        call(value)
    if outcome is RuntimeError:
        assert "InvalidEnumException" in str(raised.value) or str(raised.value).startswith("API::InvalidEnumException")
    else:
        enum = {"IGMPVersionToString": "IGMPVersion", "MLDVersionToString": "MLDVersion"}.get(function, "MulticastSourceFilter")
        assert str(raised.value) == "in method '%s', argument 1 of type 'API::%s'" % (function, enum)


def test_parsers():
    assert zephrodyne.ParseMulticastFilter("INCLUDE") == zephrodyne.MulticastSourceFilter_Include == 1
    assert zephrodyne.ParseIGMPVersion("3") == zephrodyne.IGMPVersion_IGMPv3 == 3
    assert zephrodyne.ParseMLDVersion("2") == zephrodyne.MLDVersion_MLDv2 == 2
    with pytest.raises(zephrodyne.ConfigError) as raised:
        zephrodyne.ParseIGMPVersion(" 1")
    assert str(raised.value) == "Failed to parse enum string: Not a valid IGMP version:  1"
    with pytest.raises(ValueError) as raised:
        zephrodyne.ParseIGMPVersion(None)
    assert str(raised.value) == "invalid null reference in method 'ParseIGMPVersion', argument 1 of type 'std::string const &'"


# ---- Counters -----------------------------------------------------------------------------------

IGMP_PROTOCOL_COUNTERS = [("RxGet", 100), ("RxQueriesGet", 101), ("RxReportsGet", 102), ("RxVersion1QueriesGet", 103),
                          ("RxVersion1ReportsGet", 104), ("RxVersion2QueriesGet", 105), ("RxVersion2ReportsGet", 106),
                          ("RxVersion2LeavesGet", 107), ("RxVersion3QueriesGet", 108), ("RxVersion3ReportsGet", 109),
                          ("TxGet", 200), ("TxReportsGet", 201), ("TxVersion1ReportsGet", 202),
                          ("TxVersion2ReportsGet", 203), ("TxVersion2LeavesGet", 204), ("TxVersion3ReportsGet", 205)]
IGMP_SESSION_COUNTERS = [("RxGet", 100), ("RxQueriesGet", 101), ("RxVersion1ReportsGet", 102),
                         ("RxVersion2ReportsGet", 103), ("TxGet", 200), ("TxVersion1ReportsGet", 201),
                         ("TxVersion2ReportsGet", 202), ("TxVersion2LeavesGet", 203), ("TxVersion3ReportsGet", 204)]
MLD_PROTOCOL_COUNTERS = [("RxGet", 100), ("RxListenerQueriesGet", 101), ("RxListenerReportsGet", 102),
                         ("RxVersion1ListenerQueriesGet", 103), ("RxVersion1ListenerReportsGet", 104),
                         ("RxVersion1ListenerDonesGet", 105), ("RxVersion2ListenerQueriesGet", 106),
                         ("RxVersion2ListenerReportsGet", 107), ("TxGet", 200), ("TxListenerReportsGet", 201),
                         ("TxVersion1ListenerReportsGet", 202), ("TxVersion1ListenerDonesGet", 203),
                         ("TxVersion2ListenerReportsGet", 204)]
MLD_SESSION_COUNTERS = [("RxGet", 100), ("RxListenerQueriesGet", 101), ("RxVersion1ListenerReportsGet", 102),
                        ("TxGet", 200), ("TxVersion1ListenerReportsGet", 201), ("TxVersion1ListenerDonesGet", 202),
                        ("TxVersion2ListenerReportsGet", 203)]

# (name, counters, owner maker, getter of the object, destroyer, command prefix, not-registered text)
COUNTERS = {
    "IGMPProtocolInfo": (IGMP_PROTOCOL_COUNTERS, lambda igmp, mld: igmp, "ProtocolInfoGet", "ProtocolInfoDestroy",
                         "IGMP.ProtocolInfo.", "IGMPProtocol: IGMPProtocolInfo not registered."),
    "IGMPMemberSessionInfo": (IGMP_SESSION_COUNTERS, lambda igmp, mld: igmp.SessionV2Add("239.0.0.1"), "SessionInfoGet",
                              "SessionInfoDestroy", "IGMP.SessionInfo.",
                              "IGMPMemberSession: IGMPMemberSessionInfo not registered."),
    "MLDProtocolInfo": (MLD_PROTOCOL_COUNTERS, lambda igmp, mld: mld, "ProtocolInfoGet", "ProtocolInfoDestroy",
                        "MLD.ProtocolInfo.", "MLDProtocol: MLDProtocolInfo not registered."),
    "MLDMulticastListenerSessionInfo": (MLD_SESSION_COUNTERS, lambda igmp, mld: mld.SessionV1Add("ff02::1"),
                                        "SessionInfoGet", "SessionInfoDestroy", "MLD.SessionInfo.",
                                        "MLDMulticastListenerSession: MLDMulticastListenerSessionInfo not registered."),
}


class Counters:
    def __init__(self, name, igmp, mld, traffic):
        self.name = name
        self.table, make, self.get, self.destroy, self.prefix, self.not_registered = COUNTERS[name]
        self.owner = make(igmp, mld)
        self.traffic = traffic
        self.snapshot = self.prefix + "GetCumulativeSnapshot"
        self.create = self.prefix + {"IGMPMemberSessionInfo": "CreateMemberInfo",
                                     "MLDMulticastListenerSessionInfo": "CreateSessionInfo"}.get(name, "Create")

    def program(self, *replies):
        self.traffic.on(self.snapshot, *replies)

    def make(self):
        return getattr(self.owner, self.get)()


@pytest.fixture(params=sorted(COUNTERS))
def counters(request, igmp, mld, traffic):
    return Counters(request.param, igmp, mld, traffic)


def test_getters_read_their_own_ids(counters, traffic):
    ids = [i for _, i in counters.table]
    counters.program(reading(500, ids, [i * 10 + 1 for i in ids]))
    info = counters.make()
    assert type(info).__name__ == counters.name
    assert names(traffic, counters.prefix)[-2:] == [counters.create, counters.snapshot]
    traffic.clear_log()
    assert [getattr(info, getter)() for getter, _ in counters.table] == [i * 10 + 1 for i in ids]
    assert info.RefreshTimestampGet() == 500
    assert traffic.requests() == []
    assert int(counters.make().this) == int(info.this)  # made once


def test_missing_repeated_and_replaced_counters(counters):
    (first, first_id), (last, last_id) = counters.table[0], counters.table[-1]
    counters.program(reading(1, [first_id, first_id], [5, 7]), reading(2, [last_id], [9 * 2 ** 40]))
    info = counters.make()
    assert getattr(info, first)() == 7
    with pytest.raises(RuntimeError) as raised:
        getattr(info, last)()
    assert str(raised.value) == "std::runtime_error: Key not found in stats: %d" % last_id
    description = info.DescriptionGet()  # refreshes: the second reading replaces the whole map
    assert "(Caught exception: Key not found in stats: %d)" % first_id in description
    assert "Refresh timestamp: 2" in description
    assert getattr(info, last)() == 9 * 2 ** 40
    with pytest.raises(RuntimeError):
        getattr(info, first)()


def test_malformed_reading_keeps_the_last_one(counters):
    _, first_id = counters.table[0]
    counters.program(reading(1, [first_id], [4]), "[2L, [i32(100, 101, 102), i64(1, 2)]]")
    info = counters.make()
    with pytest.raises(RuntimeError) as raised:
        info.Refresh()
    assert str(raised.value) == "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
    assert info.RefreshTimestampGet() == 1
    assert getattr(info, counters.table[0][0])() == 4


@pytest.mark.parametrize("batched", [True, False])
def test_refresh_together_batched_or_single(root, fake_servers, batched):
    traffic = start_addressing_server(fake_servers)
    if not batched:
        traffic.remove_commands("IGMP.SessionInfo.GetCumulativeSnapshot/Batch", "MLD.SessionInfo.GetCumulativeSnapshot/Batch")
    root.ServerAdd(traffic.host, traffic.port)
    igmp = new_port(root, traffic).Layer3IPv4Set().ProtocolIgmpGet()
    mld = new_port(root, traffic).Layer3IPv6Set().ProtocolMldGet()
    infos = [igmp.SessionV1Add("239.0.0.%d" % i).SessionInfoGet() for i in (1, 2)]
    infos += [mld.SessionV2Add("ff02::%d" % i).SessionInfoGet() for i in (1, 2)]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(infos))
    expected = (["IGMP.SessionInfo.GetCumulativeSnapshot/Batch", "MLD.SessionInfo.GetCumulativeSnapshot/Batch"] if batched
                else ["IGMP.SessionInfo.GetCumulativeSnapshot"] * 2 + ["MLD.SessionInfo.GetCumulativeSnapshot"] * 2)
    assert sorted(names(traffic, "IGMP.", "MLD.")) == sorted(expected)


def other_owner(counters, root, igmp, mld, traffic):
    """An owner of the same class beside the one under test."""
    if counters.name == "IGMPProtocolInfo":
        return new_port(root, traffic).Layer3IPv4Set().ProtocolIgmpGet()
    if counters.name == "MLDProtocolInfo":
        return new_port(root, traffic).Layer3IPv6Set().ProtocolMldGet()
    return COUNTERS[counters.name][1](igmp, mld)


def test_destroy_errors_and_re_creation(counters, root, igmp, mld, traffic):
    destroy = getattr(counters.owner, counters.destroy)
    foreign = getattr(other_owner(counters, root, igmp, mld, traffic), counters.get)()
    with pytest.raises(RuntimeError) as raised:
        destroy(foreign)
    assert str(raised.value) == "std::runtime_error: API::ChildObject<API::%s>*: value not set." % counters.name
    info = counters.make()
    with pytest.raises(RuntimeError) as raised:
        destroy(foreign)
    assert str(raised.value) == "std::runtime_error: " + counters.not_registered
    with pytest.raises(ValueError):
        destroy(None)
    traffic.clear_log()
    destroy(info)
    with pytest.raises(ReferenceError):
        info.RefreshTimestampGet()
    again = counters.make()
    assert names(traffic, counters.prefix) == [counters.prefix + "Destroy", counters.create, counters.snapshot]
    assert again.RefreshTimestampGet() == 0
    foreign.RefreshTimestampGet()  # the other owner's object is untouched


def test_failed_destroy_is_logged_not_raised(counters, traffic):
    info = counters.make()
    traffic.on(counters.prefix + "Destroy", error(["TechnicalError"], "busy"))
    getattr(counters.owner, counters.destroy)(info)
    with pytest.raises(ReferenceError):
        info.RefreshTimestampGet()


# ---- Tear-down ----------------------------------------------------------------------------------

def build_three(protocol, add, addresses):
    sessions = [getattr(protocol, add)(a) for a in addresses]
    for s in sessions:
        s.SessionInfoGet()
    protocol.ProtocolInfoGet()
    return sessions


def destroy_order(traffic, prefix):
    return [(r.name, str(r.args)) for r in traffic.requests() if r.name.startswith(prefix) and "Destroy" in r.name]


@pytest.mark.parametrize("mld_destroy_fails", [False, True])
def test_tear_down_order(root, igmp, mld, traffic, mld_destroy_fails):
    build_three(igmp, "SessionV2Add", ["239.0.0.1", "239.0.0.2", "239.0.0.3"])
    build_three(mld, "SessionV1Add", ["ff02::1", "ff02::2", "ff02::3"])
    if mld_destroy_fails:
        traffic.on("MLD.Destroy", error(["DomainError"], "busy"))
    session_ids = {k: [str(r.args[0]) for r in traffic.requests(k + ".SessionInfo.CreateMemberInfo" if k == "IGMP"
                                                                   else k + ".SessionInfo.CreateSessionInfo")]
                   for k in ("IGMP", "MLD")}
    traffic.clear_log()
    root.ServerRemoveAll()  # nothing raised
    traffic.wait_for("IGMP.Destroy")
    igmp_order = destroy_order(traffic, "IGMP.")
    mld_order = destroy_order(traffic, "MLD.")
    # IGMP: the sessions newest first (each after its counters), the protocol's counters, the protocol.
    assert [n for n, _ in igmp_order] == ["IGMP.SessionInfo.Destroy", "IGMP.DestroySession"] * 3 + [
        "IGMP.ProtocolInfo.Destroy", "IGMP.Destroy"]
    assert [a for n, a in igmp_order if n == "IGMP.DestroySession"] == ["[%s]" % i for i in reversed(session_ids["IGMP"])]
    # MLD: the protocol first, then the same, also when its destroy failed.
    assert [n for n, _ in mld_order] == ["MLD.Destroy"] + ["MLD.SessionInfo.Destroy", "MLD.DestroySession"] * 3 + [
        "MLD.ProtocolInfo.Destroy"]
    assert [a for n, a in mld_order if n == "MLD.DestroySession"] == ["[%s]" % i for i in reversed(session_ids["MLD"])]


def test_lost_connection_tear_down_raises_nothing(root, igmp, mld, traffic):
    build_three(igmp, "SessionV3Add", ["232.0.0.1"])
    build_three(mld, "SessionV2Add", ["ff3e::1"])
    traffic.disconnect()
    root.ServerRemoveAll()
    assert len(root.ServerGet()) == 0
