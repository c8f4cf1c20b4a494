"""Prop tables: unwrapped setters and the setters' own steps before storing."""
import pytest

from velkin.hooks import State


def test_unwrapped_setter_runs_its_own_check_and_stores(probe, qapp):
    t = probe.Tagged(label="a")
    assert not hasattr(probe.Tagged._set_label, "__wrapped__")  # no _validate_param around it
    t._set_label(5)  # no type check: anything but None is stored
    assert t._label == 5
    with pytest.raises(ValueError, match="^label is required$"):
        t._set_label(None)
    assert t._label == 5  # a refused value leaves the old one


def test_own_step_runs_after_the_wrapper_accepts(probe, qapp):
    t = probe.Tagged(label="a", count=2)
    assert hasattr(probe.Tagged._set_count, "__wrapped__")
    with pytest.raises(TypeError):
        t._set_count("three")
    s = State(4)
    t._set_count(s)
    assert t.reached == [2, s] and t._count is s and t._get_count() == 4


def test_construction_stops_at_the_refusing_setter(probe, qapp):
    with pytest.raises(ValueError, match="label is required"):
        probe.Tagged()
