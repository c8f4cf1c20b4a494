"""Sorvik: the text field bound to a form field."""
import inspect
import re
import sys

import pytest
from qtpy.QtGui import QGuiApplication
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QLabel, QVBoxLayout, QWidget

from velkin.material.controller import Controller
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form import sorvik
from velkin.material.hook_form.sorvik import Sorvik
from velkin.material.styles import useTheme
from velkin.material.textfield import TextField

TYPE_MESSAGE = "Argument '{}' has incorrect type (expected {}, got {})"


def test_module_and_class_shape():
    assert Sorvik.__bases__ == (QWidget,)
    assert Sorvik.__module__ == "velkin.material.hook_form.sorvik"
    for name in ("uuid", "Callable", "Optional", "Union", "Qt", "Signal", "Slot", "Property", "QWidget", "QVBoxLayout",
                 "QLabel", "useState", "State", "Controller", "TextField", "useTheme", "QSS_TEXT_FIELD"):
        assert hasattr(sorvik, name), name
    params = inspect.signature(Sorvik.__init__).parameters
    assert list(params)[1:] == ["name", "key", "label", "value", "defaultValue", "type", "field", "multiline", "options",
                                "spacing", "InputProps", "helperText", "placeholder", "args", "kwargs"]
    assert params["label"].annotation == "Optional[Union[str, State, Callable]]"
    assert params["spacing"].annotation == "int" and params["multiline"].default is False


@pytest.mark.parametrize(
    "props, argument, expected, given",
    [
        (dict(name=None), "name", "str", "NoneType"),
        (dict(name=b"x"), "name", "str", "bytes"),
        (dict(name="f", key=1), "key", "str", "int"),
        (dict(name="f", value=7, type="int"), "value", "str", "int"),
        (dict(name="f", defaultValue=[]), "defaultValue", "str", "list"),
        (dict(name="f", spacing=True), "spacing", "int", "bool"),
        (dict(name="f", helperText=1.0), "helperText", "str", "float"),
        (dict(name="f", placeholder=False), "placeholder", "str", "bool"),
        # the first failing test wins
        (dict(name="f", placeholder=1, key=1), "key", "str", "int"),
    ],
)
def test_type_tests(props, argument, expected, given, spy):
    built = spy(sorvik, "TextField")
    with pytest.raises(TypeError) as info:
        Sorvik(**props)
    assert str(info.value) == TYPE_MESSAGE.format(argument, expected, given)
    assert built == []


def test_subclass_of_str_is_rejected():
    class Name(str):
        pass

    with pytest.raises(TypeError, match="expected str, got Name"):
        Sorvik(Name("x"))


def test_widget_tree_and_members(make, spy):
    built = spy(sorvik, "TextField")
    field = make(Sorvik, "email", "k", "Email", "a", None, None, "F", False, ["o"], 4, {"p": 1}, "help", "type here")
    (args, kwargs, text_field), = built
    assert args == ()
    assert kwargs == dict(key="k", label="Email", value="a", type=None, defaultValue=None, multiline=False,
                          InputProps={"p": 1}, placeholder="type here", error=True)
    assert field.textField is text_field
    assert (field._name, field._key, field._value, field._field, field._type) == ("email", "k", "a", "F", None)
    assert re.fullmatch(r"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}", field.objectName())
    layout = field.layout()
    assert isinstance(layout, QVBoxLayout) and layout.spacing() == 0
    assert layout.contentsMargins().left() == 0 and layout.count() == 2
    controller = layout.itemAt(0).widget()
    assert isinstance(controller, Controller) and text_field.parent() is controller
    assert layout.itemAt(1).widget() is field.lbl_helper_text
    assert field.styleSheet() == ""
    assert field.minimumHeight() == field.maximumHeight() == 60


def test_helper_label_as_built(make):
    field = make(Sorvik, "f", helperText="not shown")
    label = field.lbl_helper_text
    assert isinstance(label, QLabel) and label.parent() is field
    assert (label.text(), label.isHidden(), label.height(), label.maximumHeight()) == ("", False, 14, 14)
    caption = useTheme().typography.caption.to_qss_props()
    assert label.styleSheet() == (
        "\n            padding-left: 8px;\n            " + caption + "\n            font-size: 11px;\n        "
    )


def test_multiline_has_no_fixed_height(make):
    field = make(Sorvik, "f", multiline=True)
    assert field.maximumHeight() > 60


def test_default_value_wins_and_is_handed_on(make, spy):
    built = spy(sorvik, "TextField")
    field = make(Sorvik, "f", value="v", defaultValue="")
    assert field._value == ""
    assert built[0][1]["value"] == "" and built[0][1]["defaultValue"] == ""


def test_extra_arguments_reach_the_text_field(make, spy):
    built = spy(sorvik, "TextField")
    make(Sorvik, "f", None, None, None, None, None, None, False, None, None, None, None, None, "extra", size="small")
    args, kwargs, _ = built[0]
    assert args == ("extra",) and kwargs["size"] == "small"
    assert list(kwargs)[-1] == "size"


def test_an_extra_error_option_is_given_twice_like_a_python_call():
    def python_call(**extra):
        TextField(key=None, error=True, **extra)

    with pytest.raises(TypeError) as expected:
        python_call(error=False)
    with pytest.raises(TypeError) as info:
        Sorvik("f", error=False)
    assert str(info.value) == str(expected.value)


def test_an_extra_error_option_builds_nothing(spy):
    built = spy(sorvik, "TextField")
    with pytest.raises(TypeError, match="got multiple values for keyword argument 'error'"):
        Sorvik("f", error=False)
    assert built == []


@pytest.mark.parametrize(
    "type_, reported, value",
    [
        ("int", "42", 42), ("int", " 7 ", 7), ("int", "1_000", 1000), ("int", 2.9, 2), ("int", True, 1),
        ("float", "2.5", 2.5), ("float", "1e3", 1000.0), ("float", 3, 3.0),
        (int, "42", "42"), ("text", "x", "x"), (None, 5, 5),
        # an emptied number field holds nothing
        ("int", "", None), ("float", "", None), ("int", None, None),
    ],
)
def test_reported_values_are_converted_then_emitted_then_reported(make, calls, type_, reported, value):
    field = make(Sorvik, "f", type=type_)
    field.valueChanged.connect(calls.recorder("emit"))
    field._setState = calls.recorder("form")
    field.textField.valueChanged.emit(reported)
    assert calls == [("emit", (value,)), ("form", (value,))]
    assert type(field._value) is type(value) and field._value == value


class Unprintable:
    def __str__(self):
        raise RuntimeError("no text")


# A number field refuses what it refuses from the keyboard: what its conversion refuses, a float that is not
# finite, a whole number too long for str() to write.
@pytest.mark.parametrize("type_, bad, error, message", [
    ("int", "4.5", ValueError, "invalid literal"),
    ("int", "abc", ValueError, "invalid literal"),
    ("float", "1,5", ValueError, "could not convert"),
    ("int", [], TypeError, "int() argument"),
    ("int", " ", ValueError, "invalid literal"),
    ("float", "nan", ValueError, "field 'f' cannot take nan (expected a finite decimal number"),
    ("float", "1e400", ValueError, "field 'f' cannot take inf (expected a finite decimal number"),
    ("float", float("-inf"), ValueError, "field 'f' cannot take -inf"),
    ("int", 10**5000, ValueError, "field 'f' cannot show this whole number: Exceeds the limit"),
    (None, Unprintable(), RuntimeError, "no text"),
], ids=["decimal text", "letters", "comma", "list", "blank", "nan", "overflow", "-inf", "digit limit",
        "raising __str__"])
def test_a_value_that_cannot_be_held_or_shown_changes_nothing(make, qtbot, type_, bad, error, message):
    field = make(Sorvik, "f", type=type_, value="3")
    form = FormProvider()
    form.register(field)
    seen = []
    field.valueChanged.connect(seen.append)
    setters = [field.set_value] if type_ is None else [field.set_only_value_not_change_text, field.set_value]
    for setter in setters:
        with pytest.raises(error, match=re.escape(message)):
            setter(bad)
    assert (field._value, field.textField.text(), form.values, field._state.value, seen) == (
        "3", "3", {"f": "3"}, None, [])


def test_initial_value_is_not_converted_or_reported(make, calls, spy):
    built = spy(sorvik, "TextField")
    field = make(Sorvik, "f", type="int", value="12")
    assert field._value == "12" and built[0][1]["value"] == "12"
    assert field._state.value is None


@pytest.mark.parametrize("set_text", [(), (False,), ("yes",)])
def test_set_value_order(make, calls, set_text):
    field = make(Sorvik, "f", type="float")
    field.valueChanged.connect(calls.recorder("emit"))
    field.textField._set_value = calls.recorder("show")
    field._setState = calls.recorder("form")
    field.set_value("1.5", *set_text)
    # the text field is handed the value as text, written once
    assert calls == [("emit", (1.5,)), ("show", (), {"value": "1.5", "valueChanged": False}), ("form", (1.5,))]


def test_set_value_shows_without_echo_and_empty_clears(make, calls):
    field = make(Sorvik, "f", type="int")
    field.valueChanged.connect(calls.recorder("emit"))
    field.set_value("8")
    assert field.textField.text() == "8" and calls == [("emit", (8,))]
    field.set_value("")
    assert field.textField.text() == "" and field._value is None and field._state.value is None


def test_typing_reports_each_change(make, qtbot, calls):
    field = make(Sorvik, "qty", type="int")
    field.valueChanged.connect(calls.recorder("emit"))
    qtbot.keyClicks(field.textField._input, "42")
    assert calls == [("emit", (4,)), ("emit", (42,))]
    assert field._state.value == 42


@pytest.mark.parametrize("type_, typed, shown, reported", [
    ("int", "abc", "", []),
    ("int", "4x", "4", [4]),
    ("int", "-12", "-12", [-1, -12]),  # a lone sign is half a number: shown, not reported
    ("int", "4\b", "", [4, None]),  # an emptied field reports that it holds nothing
    ("float", "-1.5", "-1.5", [-1.0, -1.0, -1.5]),
    ("float", "1e3x", "1e3", [1.0, 1000.0]),
    ("float", ".5,", ".5", [0.5]),
    (None, "4x", "4x", ["4", "4x"]),
    ("text", "a1", "a1", ["a", "a1"]),
    (int, "4x", "4x", ["4", "4x"]),  # only the type's name asks for a number
])
def test_a_number_field_takes_only_what_its_type_holds(make, qtbot, capfd, type_, typed, shown, reported):
    field = make(Sorvik, "f", type=type_)
    seen = []
    field.valueChanged.connect(seen.append)
    with qtbot.capture_exceptions() as caught:
        qtbot.keyClicks(field.textField._input, typed)
    assert caught == [] and "Traceback" not in capfd.readouterr().err
    assert field.textField.text() == shown and seen == reported
    assert [type(v) for v in seen] == [type(v) for v in reported]


@pytest.fixture
def digit_limit():
    """Sets Python's limit on the digits int() converts, for this test only."""
    before = sys.get_int_max_str_digits()
    yield sys.set_int_max_str_digits
    sys.set_int_max_str_digits(before)


def paste(line, text):
    QGuiApplication.clipboard().setText(text)
    line.paste()


ENTRIES = {"paste": paste, "insert": lambda line, text: line.insert(text), "typing": QTest.keyClicks}


# The limit is set after the field is built: the field reads it at each change, as int() does.
@pytest.mark.parametrize("how", ENTRIES)
@pytest.mark.parametrize("type_, limit, start, added, taken", [
    ("int", 640, "1" * 639, "2", True),
    ("int", 640, "-" + "1" * 639, "2", True),
    ("int", 640, "1" * 640, "2", False),
    ("int", 640, "", "9" * 641, False),
    ("int", 700, "1" * 640, "2", True),
    ("int", 0, "1" * 640, "2", True),  # no limit at all
    ("float", 640, "1e30", "8", True),
    ("float", 640, "-1e30", "9", False),
    ("float", 640, "9" * 308, "9", False),
    ("float", 640, "", "1e999", False),
    ("float", 640, "1e-99", "9", True),  # a number too small for a float is zero, still finite
])
def test_a_number_field_shows_only_what_its_form_holds(make, qtbot, capfd, digit_limit, how, type_, limit, start,
                                                       added, taken):
    field = make(Sorvik, "f", type=type_)
    line = field.textField._input
    digit_limit(limit)
    line.insert(start)
    with qtbot.capture_exceptions() as caught:
        ENTRIES[how](line, added)
    assert caught == [] and "Traceback" not in capfd.readouterr().err
    shown = line.text()
    # Typed key by key, a refused text loses only its last key.
    assert shown == (start + added if taken else start + added[:-1] if how == "typing" else start)
    held = None if shown == "" else (int if type_ == "int" else float)(shown)
    assert type(field._value) is type(held) and field._value == held and field._state.value == held


def test_form_state_drives_the_text_field_first(make, calls):
    field = make(Sorvik, "f")
    messages = ["Required", "More"]

    def set_slot(slot):
        calls.append(("slot", slot, field.lbl_helper_text.text()))

    field.textField._set_slot = set_slot
    field.state({"field": "f", "error": True, "error_message": messages})
    field.state({"field": "f", "error": False})
    field.state({"field": "g", "error": True, "error_message": messages})
    assert calls == [("slot", {"slot": "error", "message": messages}, ""), ("slot", {"slot": "valid"}, "Required")]
    assert calls[0][1]["message"] is messages


def test_form_state_switches_the_real_text_field(make):
    field = make(Sorvik, "f")
    field.state({"field": "f", "error": True, "error_message": ["x"]})
    assert field.textField._in_error
    field.state({"field": "f", "error": False})
    assert not field.textField._in_error


def test_construction_order(qapp, monkeypatch):
    steps = []
    for name in ("useState", "QVBoxLayout", "TextField", "Controller", "QLabel", "useTheme"):
        real = getattr(sorvik, name)
        monkeypatch.setattr(sorvik, name, lambda *a, _real=real, _name=name, **k: steps.append(_name) or _real(*a, **k))

    class Traced(Sorvik):
        def __setattr__(self, name, value):
            if not name.startswith("__"):
                steps.append(name)
            super().__setattr__(name, value)

    Traced("f")
    assert steps == ["_name", "_key", "_value", "_InputProps", "_placeholder", "useState", "_state", "_setState",
                     "_label", "_defaultValue", "_stateSignal", "_field", "_type", "QVBoxLayout", "TextField",
                     "textField", "Controller", "QLabel", "lbl_helper_text", "useTheme"]
