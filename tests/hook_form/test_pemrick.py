"""Pemrick: one checkbox bound to a form field."""
import inspect

import pytest
from qtpy.QtWidgets import QFrame, QLabel

from velkin.material.box import Box
from velkin.material.checkbox import Checkbox
from velkin.material.controller import Controller
from velkin.material.form_control_label import FormControlLabel
from velkin.material.hook_form import pemrick
from velkin.material.hook_form.pemrick import Pemrick


def test_module_and_class_shape():
    assert Pemrick.__bases__ == (QFrame,)
    for name in ("List", "Dict", "Callable", "QHBoxLayout", "Qt", "useState", "State", "useTheme", "FormControlLabel",
                 "Controller", "Typography", "Box", "Checkbox", "_validate_param"):
        assert hasattr(pemrick, name), name
    params = inspect.signature(Pemrick.__init__).parameters
    assert [(p.name, p.default, p.annotation) for p in list(params.values())[1:]] == [
        ("name", inspect.Parameter.empty, "str"), ("value", None, "object"), ("checked", False, "bool"),
        ("label", None, "str"), ("error", False, "bool"), ("helperText", None, "str")]
    with pytest.raises(TypeError):
        Pemrick("f", None, False, None, False, None, "one too many")


@pytest.mark.parametrize(
    "props, message",
    [
        (dict(name=None), "Argument 'name' has incorrect type (expected str, got NoneType)"),
        (dict(name="f", label=1), "Argument 'label' has incorrect type (expected str, got int)"),
        (dict(name="f", helperText=["x"]), "Argument 'helperText' has incorrect type (expected str, got list)"),
        (dict(name="f", helperText=1, label=1), "Argument 'label' has incorrect type (expected str, got int)"),
    ],
)
def test_type_tests(props, message, spy):
    built = spy(pemrick, "Checkbox")
    with pytest.raises(TypeError) as info:
        Pemrick(**props)
    assert str(info.value) == message and built == []


def test_widget_tree(make, spy):
    checkboxes = spy(pemrick, "Checkbox")
    field = make(Pemrick, "agree", value="ignored", label="I agree", error=True, helperText="not shown")
    (args, kwargs, checkbox), = checkboxes
    assert args == () and kwargs == {"checked": False, "onChange": field.onChange}
    layout = field.layout()
    assert layout.count() == 1 and layout.contentsMargins().top() == 0
    controller = layout.itemAt(0).widget()
    assert isinstance(controller, Controller)
    box = controller.findChild(Box)
    assert [box.layout().itemAt(i).widget() for i in range(box.layout().count())] == [
        box.findChild(FormControlLabel), field.lbl_helper_text]
    assert checkbox.parent() is box.findChild(FormControlLabel)
    label = field.lbl_helper_text
    assert isinstance(label, QLabel) and (label.text(), label.styleSheet(), label.isHidden()) == ("", "", False)
    assert field.styleSheet() == "" and field.objectName() == ""


@pytest.mark.parametrize("checked, value", [(1, True), ([], False), ("x", True), (None, False), (True, True)])
def test_checked_gives_the_first_value(make, spy, checked, value):
    checkboxes = spy(pemrick, "Checkbox")
    field = make(Pemrick, "f", checked=checked)
    assert field._value is value and checkboxes[0][1]["checked"] is checked


def test_on_change_emits_then_reports_the_same_object(make, calls):
    field = make(Pemrick, "f", checked=True)
    field.valueChanged.connect(calls.recorder("emit"))
    field._setState = calls.recorder("form")
    marker = object()
    for value in (True, True, marker):
        field.onChange(value)
    assert calls == [("emit", (True,)), ("form", (True,))] * 2 + [("emit", (marker,)), ("form", (marker,))]
    assert field._value is marker


def test_a_click_reaches_the_field_and_the_form(make, calls):
    field = make(Pemrick, "f", label="Agree")
    field.valueChanged.connect(calls.recorder("emit"))
    checkbox = field.findChild(Checkbox)
    checkbox.click()
    checkbox.click()
    assert calls == [("emit", (True,)), ("emit", (False,))]
    assert field._state.value is False and field._value is False
