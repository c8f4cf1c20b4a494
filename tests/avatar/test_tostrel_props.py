"""Tostrel: the class, its props, the computed total and the typed attributes."""
import inspect
import re

import pytest
from qtpy.QtWidgets import QFrame, QLabel

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.tostrel import Tostrel

PROPS = ["children", "classes", "component", "componentsProps", "max", "renderSurplus", "slotProps", "slots",
         "spacing", "sx", "total", "variant"]


def test_class_shape():
    import velkin.material.tostrel.tostrel as module

    assert module.Tostrel is Tostrel and Tostrel.__bases__ == (QFrame,)
    assert Tostrel.VALID_VARIANTS == ["circular", "rounded", "square"] and Tostrel.VALID_SPACING == ["small", "medium"]
    params = list(inspect.signature(Tostrel.__init__).parameters)
    assert params[1:-1] == PROPS and params[-1] == "kwargs"
    assert not hasattr(Tostrel, "_get_variant")
    wrapped = {p for p in PROPS if hasattr(getattr(Tostrel, f"_set_{p}"), "__wrapped__")}
    assert wrapped == set(PROPS) - {"children", "component"}
    names = list(vars(Tostrel))
    assert names.index("_init_ui") < min(names.index(p) for p in PROPS)
    assert all(isinstance(vars(Tostrel)[p], property) for p in PROPS)


def test_defaults(group):
    avatars = [Avatar(text=t) for t in "abcd"]
    w = group(children=avatars)
    assert (w._total, w._max, w._spacing, w._variant) == (4, 5, "medium", "circular")
    assert w._slotProps == {} and w._slots == {}
    assert all(getattr(w, f"_{p}") is None for p in ("classes", "component", "componentsProps", "renderSurplus", "sx"))
    assert w._get_total() == 4 and w._children is avatars
    assert group()._slots is not w._slots


@pytest.mark.parametrize("children, total, stored", [
    (4, 0, 0), (4, 7, 7), (None, None, 0), ([], None, 0), (0, None, 0),
])
def test_total(group, children, total, stored):
    kids = [Avatar(text="a") for _ in range(children)] if isinstance(children, int) else children
    assert group(children=kids, total=total)._total == stored


def test_children_state_counted_through_its_value(group):
    state = State([Avatar(text=t) for t in "abcde"])
    w = group(children=state)
    assert w._total == 5 and w._get_children() is state.value and w.children is state


@pytest.mark.parametrize("props, error", [
    ({"max": "5"}, TypeError), ({"spacing": "large"}, ValueError), ({"spacing": 2}, ValueError),
    ({"variant": "oval"}, ValueError), ({"classes": []}, TypeError), ({"total": 2.5}, TypeError),
    ({"renderSurplus": 3}, TypeError),
    ({"children": "abc"}, TypeError), ({"children": {}}, TypeError),
    ({"children": State(3)}, TypeError),  # a State's value, read while the group is built
])
def test_refused_props(props, error):
    prop = next(iter(props))
    with pytest.raises(error, match=rf"^velkin.material.tostrel: invalid (type|value) for '{prop}'"):
        Tostrel(**props)


def test_a_single_avatar_as_children_is_refused_and_left_alone(qtbot):
    lone = Avatar(text="a")
    qtbot.addWidget(lone)
    with pytest.raises(TypeError, match=r"^velkin.material.tostrel: invalid type for 'children': expected State \| "
                                        r"list of Avatar \| None, got Avatar"):
        Tostrel(children=lone)
    assert lone.parent() is None


def test_attribute_writes_store_without_checks_or_rebuilding(group):
    avatars = [Avatar(text=t) for t in "abc"]
    w = group(children=avatars)
    width = w.maximumWidth()
    label = QLabel()
    w.children = [label]
    assert w._children == [label]
    assert w._total == 3 and w.maximumWidth() == width and w.layout().count() == 4
    w.variant = "rounded"
    w.variant = "anything"  # no list of values here
    w.slots = {}
    w.total = None
    assert (w._variant, w._slots, w._total) == ("anything", {}, None)
    w.max = None
    assert w.max is None


@pytest.mark.parametrize("name, value, expected", [
    ("max", True, "int"), ("max", 5.0, "int"), ("total", "3", "int"), ("classes", [], "dict"),
    ("componentsProps", State({}), "dict"), ("slotProps", 1, "dict"), ("slots", "x", "dict"),
    ("variant", None, "str"), ("variant", 3, "str"),
])
def test_typed_attribute_writes(group, name, value, expected):
    w = group()
    before = getattr(w, "_" + name)
    message = f"Argument 'value' has incorrect type (expected {expected}, got {type(value).__name__})"
    with pytest.raises(TypeError, match=f"^{re.escape(message)}$"):
        setattr(w, name, value)
    assert getattr(w, "_" + name) is before


@pytest.mark.parametrize("name, held, expected", [
    ("classes", State({}), "dict"), ("max", State(5), "int"), ("max", True, "int"), ("total", 1.0, "int"),
    ("slots", [], "dict"), ("variant", 3, "str"),
])
def test_typed_attribute_reads(group, name, held, expected):
    w = group(**{name: held}) if isinstance(held, State) else group()
    setattr(w, "_" + name, held)
    with pytest.raises(TypeError, match=f"^Expected {expected}, got {type(held).__name__}$"):
        getattr(w, name)


def test_state_classes_reads_as_value_through_the_getter(group):
    w = group(classes=State({"a": 1}))
    assert w._get_classes() == {"a": 1}
    w._variant = None
    assert w.variant is None  # None reads back, though it cannot be written


@pytest.mark.parametrize("name", ["children", "component", "renderSurplus", "spacing", "sx"])
def test_untyped_attributes_take_anything(group, name):
    w = group()
    w.__setattr__(name, 3.5)
    assert getattr(w, name) == 3.5
