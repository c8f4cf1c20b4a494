import typing

import pytest
from qtpy.QtGui import QIcon

from velkin.hooks import State
from velkin.material.utils.validate_params import _validate_param

FILE = "velkin.material.pagination"


class MyIcon(QIcon):
    pass


class Pagination:
    shapes = ["circular", "rounded"]

    def __init__(self):
        self.received = []

    def _store(self, value):
        self.received.append(value)
        return "stored"

    set_count = _validate_param(file_path=FILE, param_name="count",
                                supported_signatures=typing.Union[State, int],
                                validator=lambda v: v > 0)(_store)
    set_shape = _validate_param(file_path=FILE, param_name="shape",
                                supported_signatures=typing.Union[State, str],
                                valid_values=shapes)(_store)
    set_label = _validate_param(file_path=FILE, param_name="label",
                                supported_signatures=typing.Optional[str],
                                validator=lambda v: v != "")(_store)
    set_flag = _validate_param(file_path=FILE, param_name="flag", supported_signatures=bool)(_store)
    set_ratio = _validate_param(file_path=FILE, param_name="ratio", supported_signatures=float)(_store)
    set_data = _validate_param(file_path=FILE, param_name="data",
                               supported_signatures=typing.Union[typing.Dict, typing.List])(_store)
    set_action = _validate_param(file_path=FILE, param_name="action",
                                 supported_signatures=typing.Union[typing.Callable, None])(_store)
    set_icon = _validate_param(file_path=FILE, param_name="icon",
                               supported_signatures=typing.Optional[MyIcon])(_store)
    set_anything = _validate_param(file_path=FILE, param_name="anything", supported_signatures=object)(_store)
    set_union = _validate_param(file_path=FILE, param_name="union", supported_signatures=int | str)(_store)


@pytest.mark.parametrize("setter, value", [
    ("set_count", 5),
    ("set_count", True),          # bool is an int
    ("set_shape", "rounded"),
    ("set_label", None),          # None skips the validator
    ("set_label", "x"),
    ("set_flag", False),
    ("set_ratio", 0.5),
    ("set_data", {"a": 1}),
    ("set_data", []),
    ("set_action", print),
    ("set_action", None),
    ("set_icon", MyIcon()),
    ("set_anything", object()),
    ("set_union", "s"),
])
def test_accepts_and_passes_value_through(setter, value):
    widget = Pagination()
    assert getattr(widget, setter)(value) == "stored"
    assert widget.received[0] is value


@pytest.mark.parametrize("setter, value, error", [
    ("set_count", "abc", TypeError),
    ("set_count", 1.5, TypeError),
    ("set_count", None, TypeError),
    ("set_count", 0, ValueError),
    ("set_shape", "oval", ValueError),
    ("set_label", "", ValueError),
    ("set_flag", 1, TypeError),
    ("set_ratio", 1, TypeError),
    ("set_data", (1, 2), TypeError),
    ("set_action", "not callable", TypeError),
    ("set_icon", QIcon(), TypeError),
    ("set_union", 2.0, TypeError),
])
def test_rejects_without_calling_setter(setter, value, error):
    widget = Pagination()
    with pytest.raises(error):
        getattr(widget, setter)(value)
    assert widget.received == []


@pytest.mark.parametrize("setter", ["set_count", "set_shape"])
def test_state_skips_value_checks(setter):
    widget = Pagination()
    state = State("oval" if setter == "set_shape" else 0)
    getattr(widget, setter)(state)
    assert widget.received == [state]


def test_state_needs_to_be_admitted():
    with pytest.raises(TypeError):
        Pagination().set_flag(State(True))


def test_error_messages():
    widget = Pagination()
    with pytest.raises(TypeError) as info:
        widget.set_count("abc")
    assert str(info.value) == (
        "velkin.material.pagination: invalid type for 'count': expected State | int, got str ('abc')")
    with pytest.raises(ValueError) as info:
        widget.set_shape("oval")
    assert str(info.value) == (
        "velkin.material.pagination: invalid value for 'shape': 'oval' (expected one of 'circular', 'rounded')")
    with pytest.raises(ValueError) as info:
        widget.set_count(0)
    assert str(info.value) == "velkin.material.pagination: invalid value for 'count': 0"
    with pytest.raises(TypeError, match=r"expected MyIcon \| None, got QIcon"):
        widget.set_icon(QIcon())


def test_valid_values_are_read_at_call_time():
    Pagination.shapes.append("oval")
    try:
        Pagination().set_shape("oval")
    finally:
        Pagination.shapes.remove("oval")
    with pytest.raises(ValueError):
        Pagination().set_shape("oval")


def test_validator_errors_propagate():
    def broken(value):
        raise RuntimeError("validator failed")

    setter = _validate_param(file_path=FILE, param_name="x", supported_signatures=int, validator=broken)(
        lambda self, value: value)
    with pytest.raises(RuntimeError, match="validator failed"):
        setter(None, 1)


def test_wrapper_keeps_setter_identity():
    assert Pagination.set_count.__name__ == "_store"
    assert Pagination.set_count.__wrapped__ is Pagination._store


def test_unsupported_signature_fails_at_decoration():
    with pytest.raises(TypeError, match="unsupported"):
        _validate_param(file_path=FILE, param_name="x", supported_signatures=typing.Union[int, "Later"])
