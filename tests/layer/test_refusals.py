"""Refusing a prop value by name: the module, the prop, what is accepted and what was given, whatever the value."""
import pytest


class Unshowable:
    def __repr__(self):
        raise RuntimeError("no repr")


@pytest.mark.parametrize("kind, value, options, error, message", [
    ("type", 3.5, {}, TypeError, "probe.module: invalid type for 'count': expected State | int, got float (3.5)"),
    ("type", "x", {"held_by_state": True}, TypeError,
     "probe.module: invalid type for 'count': expected State | int, got str ('x') held by a State"),
    ("type", None, {"as_entry": True}, TypeError,
     "probe.module: invalid type for 'count': expected State | int, got NoneType (None) as an entry"),
    ("type", None, {"as_entry": True, "held_by_state": True}, TypeError,
     "probe.module: invalid type for 'count': expected State | int, got NoneType (None) as an entry of a State's value"),
    ("value", -1, {}, ValueError, "probe.module: invalid value for 'count': -1 (expected 1 or more)"),
    ("value", 0, {"held_by_state": True}, ValueError,
     "probe.module: invalid value for 'count': 0 held by a State (expected 1 or more)"),
    ("key", "c", {}, KeyError, "probe.module: invalid value for 'count': 'c' (expected one of 'a', 'b')"),
    ("value", "\udc80", {}, ValueError, "probe.module: invalid value for 'count': '\\udc80' (expected 1 or more)"),
    ("value", Unshowable(), {}, ValueError, "probe.module: invalid value for 'count': <unprintable> (expected 1 or more)"),
])
def test_messages(probe, kind, value, options, error, message):
    with pytest.raises(error) as info:
        probe.refuse(kind, value, **options)
    assert info.value.args[0] == message


def test_a_long_value_is_cut_and_a_failing_repr_leaves_no_error_behind(probe):
    with pytest.raises(ValueError) as info:
        probe.refuse("value", list(range(1000)))
    shown = info.value.args[0].split(": ", 2)[2]
    assert shown.startswith("[0, 1, 2") and len(shown) < 260 and "...(expected" not in shown
    with pytest.raises(ValueError) as info:
        probe.refuse("value", Unshowable())
    assert info.value.__context__ is None
