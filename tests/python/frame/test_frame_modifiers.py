"""A frame's field and size modifiers from scripts: what making, setting and dropping them sends,
what is kept when the server refuses, the size checks against the port's largest frame, and the
counters per size of a size modifier."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from port_support import counters, start_traffic_server
from stream_support import frame, message, port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
MODIFIER_ID = 51

KINDS = {
    "Incremental": ("FrameModifier.AddIncrementalFieldModifier",
                    ["Offset", "Length", "InitialValue", "MinimumValue", "MaximumValue", "ValueStep"]),
    "Random": ("FrameModifier.AddRandomFieldModifier", ["Offset", "Length", "MinimumValue", "MaximumValue"]),
}


DEFAULTS = {"Offset": "0", "Length": "1", "InitialValue": "0L", "MinimumValue": "0L", "MaximumValue": "255L",
            "ValueStep": "1L"}


def add_field_modifier(frame, traffic, kind, modifier_id=MODIFIER_ID):
    """A field modifier of `kind` with a known id and the settings of DEFAULTS."""
    traffic.on(KINDS[kind][0], "%dL" % modifier_id)
    for noun, value in DEFAULTS.items():
        traffic.store(modifier_id, "FieldModifier" + noun, value)
    made = getattr(frame, "ModifierField%sAdd" % kind)()
    traffic.clear_log()
    return made


@pytest.mark.parametrize("kind", KINDS)
def test_field_modifier_is_made_with_the_frame_id_and_reads_its_settings_back(frame, traffic, kind):
    add, settings = KINDS[kind]
    traffic.on(add, "%dL" % MODIFIER_ID)
    for noun, value in zip(settings, ("14", "2", "5L", "1L", "9L", "3L") if kind == "Incremental" else ("14", "2", "1L", "9L")):
        traffic.store(MODIFIER_ID, "FieldModifier" + noun, value)
    modifier = getattr(frame, "ModifierField%sAdd" % kind)()
    assert sent(traffic) == [(add, "[31L]")] + [("FrameModifier.GetFieldModifier" + n, "[51L]") for n in settings]
    assert (modifier.OffsetGet(), modifier.LengthGet(), modifier.MinimumGet(), modifier.MaximumGet()) == (14, 2, 1, 9)
    if kind == "Incremental":
        assert (modifier.InitialValueGet(), modifier.StepGet()) == (5, 3)
    assert getattr(frame, "ModifierField%sGet" % kind)()[0].this == modifier.this
    assert modifier.FrameGet().this == frame.this
    # Either kind through the base's functions.
    assert _zephrodyne.FrameFieldModifier_OffsetGet(modifier) == 14
    # A description shows the cached settings by name and asks the server nothing.
    traffic.clear_log()
    shown = [line.strip() for line in modifier.DescriptionGet().splitlines()[1:-1]]
    assert shown == (["Initial value: 5", "Length: 2", "Maximum value: 9", "Minimum value: 1", "Offset: 14",
                      "Step: 3"] if kind == "Incremental" else
                     ["Length: 2", "Maximum value: 9", "Minimum value: 1", "Offset: 14"])
    assert traffic.requests() == []


@pytest.mark.parametrize("kind, other", [("Incremental", "Random"), ("Random", "Incremental")])
def test_field_modifier_of_a_kind_the_server_does_not_list_is_unsupported(root, fake_servers, kind, other):
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands", "names": [KINDS[kind][0]]})
    frame = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1").TxStreamAdd().FrameAdd()
    traffic.clear_log()
    with pytest.raises(zephrodyne.DomainError) as raised:
        getattr(frame, "ModifierField%sAdd" % kind)()
    assert str(raised.value).endswith("Feature not supported by Zephrodyne server: Frame Field Modifiers")
    assert traffic.requests() == []
    assert len(getattr(frame, "ModifierField%sGet" % kind)()) == 0
    getattr(frame, "ModifierField%sAdd" % other)()          # the other kind is there


def test_a_second_field_modifier_is_refused_until_the_first_is_destroyed(frame, traffic):
    held = add_field_modifier(frame, traffic, "Incremental")
    for kind in KINDS:
        # The protocol's own error, not an API exception.
        with pytest.raises(RuntimeError) as raised:
            getattr(frame, "ModifierField%sAdd" % kind)()
        assert str(raised.value) == "Quorvane::Communication::UnsupportedConfig: UnsupportedConfig"
    assert traffic.requests() == []
    assert frame.ModifierFieldIncrementalGet()[0].this == held.this
    assert len(frame.ModifierFieldRandomGet()) == 0

    frame.ModifierFieldIncrementalDestroy(held)
    assert sent(traffic) == [("FrameModifier.DestroyFieldModifier", "[51L]")]
    assert len(frame.ModifierFieldIncrementalGet()) == 0
    with pytest.raises(ReferenceError):
        held.OffsetGet()
    frame.ModifierFieldRandomAdd()


@pytest.mark.parametrize("held, destroy, given", [
    ("Random", "Random", "its own"),
    ("Random", "Random", "another frame's"),
    ("Incremental", "Random", "another frame's"),
    ("Random", "Incremental", "another frame's"),
    (None, "Random", "another frame's"),
])
def test_destroy_empties_the_slot_whatever_it_is_given(stream, frame, traffic, held, destroy, given):
    other_frame = stream.FrameAdd()
    theirs = add_field_modifier(other_frame, traffic, destroy, 52)
    mine = add_field_modifier(frame, traffic, held) if held else None
    getattr(frame, "ModifierField%sDestroy" % destroy)(mine if given == "its own" else theirs)
    if held:
        traffic.wait_for("FrameModifier.DestroyFieldModifier")
    assert sent(traffic) == ([("FrameModifier.DestroyFieldModifier", "[51L]")] if held else [])
    assert (len(frame.ModifierFieldIncrementalGet()), len(frame.ModifierFieldRandomGet())) == (0, 0)
    assert getattr(other_frame, "ModifierField%sGet" % destroy)()[0].this == theirs.this


# setter, value, the requests after the Set, what the getters then show
SETS = [
    ("OffsetSet", 20, [], {"OffsetGet": 20, "MinimumGet": 0}),
    ("LengthSet", 4, [], {"LengthGet": 4}),
    ("StepSet", -2, [], {"StepGet": -2}),
    ("InitialValueSet", 7, ["InitialValue", "MinimumValue", "MaximumValue"],
     {"InitialValueGet": 7, "MinimumGet": 7, "MaximumGet": 300}),
    ("MinimumSet", 7, ["InitialValue", "MinimumValue", "MaximumValue"],
     {"InitialValueGet": 7, "MinimumGet": 7, "MaximumGet": 300}),
    ("MaximumSet", 300, ["InitialValue", "MinimumValue", "MaximumValue"],
     {"InitialValueGet": 7, "MinimumGet": 7, "MaximumGet": 300}),
]


@pytest.mark.parametrize("setter, value, rereads, shown", SETS)
def test_a_set_keeps_what_the_server_reports_and_a_refused_one_keeps_the_cache(frame, traffic, setter, value,
                                                                                 rereads, shown):
    modifier = add_field_modifier(frame, traffic, "Incremental")
    # The server adjusts the other values when one of them changes.
    traffic.store(MODIFIER_ID, "FieldModifierInitialValue", "7L")
    traffic.store(MODIFIER_ID, "FieldModifierMinimumValue", "7L")
    traffic.store(MODIFIER_ID, "FieldModifierMaximumValue", "300L")
    getattr(modifier, setter)(value)
    names = [name for name, _ in sent(traffic)]
    assert names[1:] == ["FrameModifier.GetFieldModifier" + n for n in rereads]
    assert {getter: getattr(modifier, getter)() for getter in shown} == shown

    before = {g: getattr(modifier, g)() for g in
              ("OffsetGet", "LengthGet", "InitialValueGet", "MinimumGet", "MaximumGet", "StepGet")}
    traffic.on(names[0], REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        getattr(modifier, setter)(value + 1)
    assert {g: getattr(modifier, g)() for g in before} == before


def test_random_modifier_rereads_only_its_bounds(frame, traffic):
    modifier = add_field_modifier(frame, traffic, "Random")
    modifier.MaximumSet(1000)
    assert [name for name, _ in sent(traffic)] == ["FrameModifier.SetFieldModifierMaximumValue",
                                                   "FrameModifier.GetFieldModifierMinimumValue",
                                                   "FrameModifier.GetFieldModifierMaximumValue"]
    assert sent(traffic)[0][1] == "[51L, 1000L]"
    assert modifier.MaximumGet() == 1000


def test_a_failed_read_back_removes_the_new_modifier_from_the_server(frame, traffic):
    traffic.on("FrameModifier.AddRandomFieldModifier", "51L")
    traffic.store(MODIFIER_ID, "FieldModifierOffset", "0")
    traffic.on("FrameModifier.GetFieldModifierLength", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        frame.ModifierFieldRandomAdd()
    traffic.wait_for("FrameModifier.DestroyFieldModifier", args="[51L]")
    assert len(frame.ModifierFieldRandomGet()) == 0


def test_the_frame_is_destroyed_before_its_field_modifier(stream, frame, traffic):
    add_field_modifier(frame, traffic, "Incremental")
    stream.FrameDestroy(frame)
    traffic.wait_for("FrameModifier.DestroyFieldModifier")
    assert [name for name, _ in sent(traffic)] == ["Frame.Destroy", "FrameModifier.DestroyFieldModifier"]


@pytest.mark.parametrize("function, value, exception, declared", [
    ("FrameFieldModifierIncremental_OffsetSet", 2 ** 31, OverflowError, "std::int32_t"),
    ("FrameFieldModifierRandom_MinimumSet", 2 ** 63, OverflowError, "std::int64_t"),
    ("FrameFieldModifierIncremental_StepSet", "1", TypeError, "std::int64_t"),
    ("FrameFieldModifier_LengthSet", 1.5, TypeError, "std::int32_t"),
])
def test_field_modifier_argument_errors_send_nothing(frame, traffic, function, value, exception, declared):
    modifier = add_field_modifier(frame, traffic, function.split("_")[0][len("FrameFieldModifier"):] or "Random")
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(modifier, value)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []
