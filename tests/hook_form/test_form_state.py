"""The form-state binding all six fields share: stateSignal, state and the helper label."""
import gc
import itertools

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.material.styles import useTheme

from hook_form_fields import FIELD_CLASSES

ERROR_STYLE = (
    "\n                    padding-left: 8px;"
    "\n                    font-size: {size};"
    "\n                    font-weight: {weight};"
    "\n                    color: {color};"
    "\n                "
)

fields = pytest.mark.parametrize("cls", FIELD_CLASSES, ids=lambda c: c.__name__)


def error_style():
    theme = useTheme()
    caption = theme.typography.caption
    return ERROR_STYLE.format(size=caption.fontSize, weight=caption.fontWeight, color=theme.palette.error.main)


def label_state(field):
    label = field.lbl_helper_text
    return label.text(), label.styleSheet(), label.isHidden()


@fields
def test_class_declares_the_protocol(cls, make):
    field = make(cls, "f")
    meta = field.metaObject()
    assert meta.indexOfSignal("valueChanged(PyObject)") >= 0
    assert meta.indexOfSlot("state(PyObject)") >= 0
    assert meta.property(meta.indexOfProperty("stateSignal")).typeName() == "bool"
    assert field._name == "f" and field._stateSignal is None and field.stateSignal is None


@fields
def test_error_shows_first_message_and_valid_hides(cls, make, form):
    field, other = make(cls, "email"), make(cls, "name")
    field.show()
    other_before = label_state(other)
    field.stateSignal = form.stateSignal
    other.stateSignal = form.stateSignal
    assert field.stateSignal is form.stateSignal

    form.stateSignal.emit({"field": "email", "error": True, "error_message": ["Required", "Too short"]})
    assert label_state(field) == ("Required", error_style(), False)
    assert field.lbl_helper_text.isVisible()
    assert label_state(other) == other_before

    form.stateSignal.emit({"field": "email", "error": False})
    assert field.lbl_helper_text.isHidden()
    assert field.lbl_helper_text.styleSheet() == error_style()  # the error style stays on

    useTheme().set_mode("dark")
    form.stateSignal.emit({"field": "email", "error": "yes", "error_message": [404]})
    assert label_state(field) == ("404", error_style(), False)
    assert useTheme().palette.error.main in field.lbl_helper_text.styleSheet()


@pytest.mark.parametrize("error", [0, "", None, False])
@pytest.mark.parametrize("cls", [FIELD_CLASSES[0], FIELD_CLASSES[4]], ids=lambda c: c.__name__)
def test_false_error_values_count_as_valid(cls, make, error):
    field = make(cls, "f")
    field.state({"field": "f", "error": error, "error_message": ["x"]})
    assert field.lbl_helper_text.isHidden()


@fields
def test_states_for_no_field_change_nothing(cls, make):
    field = make(cls, "f")
    before = label_state(field)
    field.state({"error": True, "error_message": ["x"]})
    field.state({"field": "F", "error": True, "error_message": ["x"]})
    assert label_state(field) == before


@fields
def test_empty_message_list_shows_an_empty_error(cls, make):
    field = make(cls, "f")
    field.state({"field": "f", "error": True, "error_message": ["old"]})
    field.state({"field": "f", "error": False})
    field.state({"field": "f", "error": True, "error_message": []})
    assert label_state(field) == ("", error_style(), False)


@fields
def test_bad_states_raise_and_leave_the_label(cls, make):
    field = make(cls, "f")
    field.state({"field": "f", "error": True, "error_message": ["kept"]})
    before = label_state(field)
    with pytest.raises(TypeError):
        field.state({"field": "f", "error": True, "error_message": None})
    with pytest.raises(AttributeError):
        field.state(["not", "a", "map"])
    assert label_state(field) == before


@fields
def test_each_assignment_connects_again(cls, make, form, monkeypatch):
    field = make(cls, "f")
    field.stateSignal = form.stateSignal
    field.stateSignal = form.stateSignal
    assert form.receivers("2stateSignal(PyObject)") == 2
    form.stateSignal.emit({"field": "f", "error": True, "error_message": ["twice"]})
    assert label_state(field) == ("twice", error_style(), False)


@fields
def test_a_value_without_connect_is_refused_and_not_kept(cls, make, form):
    field = make(cls, "f")
    field.stateSignal = form.stateSignal
    for bad in (None, 3, object()):
        with pytest.raises(AttributeError):
            field.stateSignal = bad
        assert field.stateSignal is form.stateSignal


@fields
def test_theme_is_asked_on_every_state(cls, make, monkeypatch):
    import importlib

    module = importlib.import_module(cls.__module__)
    asked = []
    real = module.useTheme
    monkeypatch.setattr(module, "useTheme", lambda: asked.append(1) or real())
    field = make(cls, "f")
    asked.clear()
    field.state({"field": "other"})
    assert asked == [1]


@fields
def test_a_deleted_field_is_dropped_from_the_signal(cls, form, qapp):
    field = cls("f")
    field.stateSignal = form.stateSignal
    assert form.receivers("2stateSignal(PyObject)") == 1
    field.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
    assert not shiboken6.isValid(field)
    del field
    gc.collect()
    assert form.receivers("2stateSignal(PyObject)") == 0
    form.stateSignal.emit({"field": "f", "error": True, "error_message": ["gone"]})


@fields
def test_a_message_that_fails_to_become_text_is_not_shown_as_empty(cls, make):
    class Unprintable:
        def __str__(self):
            raise IndexError("no text")

    field = make(cls, "f")
    field.state({"field": "f", "error": True, "error_message": ["kept"]})
    before = label_state(field)
    with pytest.raises(IndexError, match="no text"):
        field.state({"field": "f", "error": True, "error_message": [Unprintable()]})
    assert label_state(field) == before


@pytest.mark.parametrize("cls", [FIELD_CLASSES[0], FIELD_CLASSES[1], FIELD_CLASSES[3]], ids=lambda c: c.__name__)
@pytest.mark.parametrize(
    "result, error, message",
    [
        (lambda: 5, TypeError, "cannot unpack non-iterable int object"),
        (lambda: ("only",), ValueError, "not enough values to unpack (expected 2, got 1)"),
        (lambda: itertools.count(), ValueError, "too many values to unpack (expected 2)"),
    ],
    ids=["not-iterable", "one", "endless"],
)
def test_use_state_is_unpacked_like_a_pair(cls, qapp, monkeypatch, result, error, message):
    import importlib

    monkeypatch.setattr(importlib.import_module(cls.__module__), "useState", lambda initial: result())
    with pytest.raises(error) as info:
        cls("f")
    assert str(info.value) == message


@pytest.mark.parametrize("cls", [FIELD_CLASSES[0], FIELD_CLASSES[1], FIELD_CLASSES[3]], ids=lambda c: c.__name__)
def test_use_state_may_hand_any_iterable_pair(cls, make, monkeypatch):
    import importlib

    monkeypatch.setattr(importlib.import_module(cls.__module__), "useState", lambda initial: iter(["s", print]))
    field = make(cls, "f")
    assert (field._state, field._setState) == ("s", print)


@fields
def test_the_error_label_looks_after_a_mode_and_direction_change_as_one_shown_then(cls, make, form, qtbot):
    from qtpy.QtCore import Qt
    from qtpy.QtWidgets import QApplication

    def erring():
        field, own_form = make(cls, "email"), type(form)()
        field.stateSignal = own_form.stateSignal
        field.resize(320, 200)
        with qtbot.waitExposed(field):
            field.show()
        own_form.stateSignal.emit({"field": "email", "error": True, "error_message": ["Required"]})
        return field

    lived = erring()
    useTheme().set_mode("dark")
    QApplication.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
    try:
        fresh = erring()
        label, built_then = lived.lbl_helper_text, fresh.lbl_helper_text
        assert label.styleSheet() == built_then.styleSheet() == error_style()  # the dark mode's red
        assert label.contentsMargins() == built_then.contentsMargins()  # the padding on the leading side
        assert label.contentsMargins().right() == 8
    finally:
        QApplication.setLayoutDirection(Qt.LayoutDirection.LeftToRight)
