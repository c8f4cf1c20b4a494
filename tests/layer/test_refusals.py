"""The words a widget refuses a prop in: module, prop, what is accepted and what was given."""
import sys

import pytest


class BadRepr:
    def __repr__(self):
        raise RuntimeError("no repr")


@pytest.mark.parametrize("value, text", [
    (3, "int (3)"),
    ("40", "str ('40')"),
    ([1, 2], "list ([1, 2])"),
    (None, "NoneType (None)"),
    ("a\ud800", "str ('a\\ud800')"),
    ("x" * 200, "str ('" + "x" * 76 + "...)"),
    (BadRepr(), "BadRepr (<unprintable>)"),
    (10**5000, "int (<unprintable>)"),  # past the digits repr may write
], ids=range(8))
def test_a_given_value_is_shown_by_type_and_repr_and_never_fails(probe, value, text):
    assert probe.given(value) == text


def test_the_kinds_and_texts(probe):
    with pytest.raises(TypeError) as raised:
        probe.refuse_type("rowHeight", "int", "40")
    assert str(raised.value) == "velkin.probe: invalid type for 'rowHeight': expected int, got str ('40')"
    with pytest.raises(ValueError) as raised:
        probe.refuse_value("rowHeight", "a whole number from 1", -5)
    assert str(raised.value) == "velkin.probe: invalid value for 'rowHeight': -5 (expected a whole number from 1)"


def test_an_error_being_handled_is_kept(probe):
    try:
        raise KeyError("first")
    except KeyError:
        assert probe.given(BadRepr()) == "BadRepr (<unprintable>)"
        assert isinstance(sys.exc_info()[1], KeyError)
