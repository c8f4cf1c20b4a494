"""Keyword unpacking, clamped indexes and Qt liveness, as the layer performs them."""
import itertools
import sys
from collections import UserDict

import pytest
from qtpy.QtWidgets import QLabel


def python_error(fn, mapping):
    try:
        fn(**mapping)
    except Exception as e:  # noqa: BLE001 - the very exception Python raises is the reference
        return type(e), str(e)
    return None


def pair(*args, **kwargs):
    return args, kwargs


class Widgetish:
    def __init__(self, **kwargs):
        self.kwargs = kwargs


@pytest.mark.parametrize("fn", [pair, Widgetish, dict, QLabel, lambda **k: k])
@pytest.mark.parametrize("mapping", [None, 3, "ab", [("a", 1)], {1: 2}])
def test_call_unpacked_fails_exactly_as_python_does(probe, qapp, fn, mapping):
    expected = python_error(fn, mapping)
    try:
        probe.call_unpacked(fn, mapping)
        got = None
    except Exception as e:  # noqa: BLE001
        got = (type(e), str(e))
    assert got == expected


def test_call_unpacked_passes_any_mapping(probe):
    assert probe.call_unpacked(pair, {"a": 1, "b": 2}) == ((), {"a": 1, "b": 2})
    assert probe.call_unpacked(pair, UserDict(c=3)) == ((), {"c": 3})
    given = {"a": 1}
    probe.call_unpacked(lambda **k: k.update(z=1), given)
    assert given == {"a": 1}  # the callee gets its own dict


@pytest.mark.parametrize("value, expected", [(3, 3), (True, 1), (-2, -2), (10**30, sys.maxsize), (-(10**30), -sys.maxsize - 1)])
def test_index_clamped(probe, value, expected):
    assert probe.index_clamped(value) == expected


@pytest.mark.parametrize("value", [2.0, "3", None])
def test_index_clamped_rejects_what_operator_index_rejects(probe, value):
    with pytest.raises(TypeError):
        probe.index_clamped(value)


def python_unpack(value, n):
    try:
        if n == 2:
            a, b = value
            return (a, b)
        (a,) = value
        return (a,)
    except Exception as e:  # noqa: BLE001 - the very exception Python raises is the reference
        return type(e), str(e)


@pytest.mark.parametrize("n", [1, 2])
@pytest.mark.parametrize("make", [lambda: 5, lambda: None, lambda: (1,), lambda: (1, 2), lambda: [1, 2, 3], lambda: "ab",
                                  lambda: iter([1, 2]), lambda: {"k": 1, "l": 2}, lambda: itertools.count()],
                         ids=["int", "none", "one", "two", "three", "text", "iterator", "dict", "endless"])
def test_unpack_behaves_as_python_does(probe, make, n):
    try:
        got = probe.unpack(make(), n)
    except Exception as e:  # noqa: BLE001
        got = (type(e), str(e))
    assert got == python_unpack(make(), n)


def test_unpack_passes_on_an_iterator_s_own_error(probe):
    def broken():
        yield 1
        raise KeyError("inside")

    with pytest.raises(KeyError, match="inside"):
        probe.unpack(broken(), 2)


def test_call_name_reads_as_in_the_interpreters_call_errors(probe, qapp):
    class Local:
        pass

    assert probe.call_name(QLabel) == "PySide6.QtWidgets.QLabel()"
    assert probe.call_name(len) == "len()"
    assert probe.call_name(Local) == f"{__name__}.test_call_name_reads_as_in_the_interpreters_call_errors.<locals>.Local()"


class Array:
    """Compares item by item, as a NumPy array does: the result has no truth value."""

    def __ne__(self, other):
        return self

    def __bool__(self):
        raise ValueError("The truth value of an array with more than one element is ambiguous")


class AlwaysDifferent:
    def __ne__(self, other):
        return True


class Sub(AlwaysDifferent):
    def __ne__(self, other):
        return "reflected first"


class Raising:
    def __ne__(self, other):
        raise RuntimeError("no comparison")


SAME = AlwaysDifferent()
COMPARED = [(1, 1), (1, 2), ("a", None), (None, None), (SAME, SAME), (float("nan"), float("nan")),
            (AlwaysDifferent(), Sub()), (Array(), None), (None, Array()), (Raising(), 1), (1, Raising())]


@pytest.mark.parametrize("a, b", COMPARED)
def test_differs_is_bool_of_the_operator(probe, a, b):
    try:
        expected = bool(a != b)
    except Exception as e:  # noqa: BLE001 - the very exception Python raises is the reference
        with pytest.raises(type(e), match=str(e)):
            probe.differs(a, b)
        return
    assert probe.differs(a, b) is expected


def test_set_member_stores_as_setattr_does_and_asks_a_class_of_its_own(probe, qapp):
    from qtpy.QtCore import QObject
    from qtpy.QtWidgets import QFrame

    class Plain(QFrame):
        pass

    class Asking(QFrame):
        def __setattr__(self, name, value):
            super().__setattr__(name, ("asked", value))

    class Other:
        pass

    for cls, expected in ((Plain, 1), (Asking, ("asked", 1)), (QObject, 1), (Other, 1)):
        obj = cls()
        probe.set_member(obj, "_size", 1)
        assert obj._size == expected, cls
    counter = probe.Counter()
    probe.set_member(counter, "value", 7)  # a Qt property declared on the class still takes the value
    assert counter.value == 7 and "value" not in counter.__dict__


def test_set_member_follows_a_class_that_changes_how_it_sets(probe, qapp):
    from qtpy.QtWidgets import QFrame

    class Base(QFrame):
        pass

    class Widget(Base):
        pass

    def asking(self, name, value):
        QFrame.__setattr__(self, name, ("asked", value))

    obj = Widget()
    probe.set_member(obj, "_size", 1)  # the class's answer is now known
    Base.__setattr__ = asking  # on a base: the class itself is changed too
    probe.set_member(obj, "_size", 2)
    assert obj._size == ("asked", 2)
    del Base.__setattr__
    probe.set_member(obj, "_size", 3)
    assert obj._size == 3
