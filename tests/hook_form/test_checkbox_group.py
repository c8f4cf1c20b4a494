"""RHFMultiCheckbox: a group of checkboxes whose value is the list of checked values."""
import gc
import inspect
import weakref

import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QHBoxLayout, QLabel, QVBoxLayout

from velkin.hooks import State
from velkin.material.checkbox import Checkbox
from velkin.material.form_control_label import FormControlLabel
from velkin.material.hook_form import pemrick
from velkin.material.hook_form.pemrick import RHFMultiCheckbox
from velkin.material.styles import useTheme
from velkin.material.typography import Typography

from hook_form_fields import REMOVALS

OPTIONS = [{"label": "One", "value": 1}, {"label": "Two", "value": 2}, {"label": "Three", "value": 3}]


def boxes(group):
    return {box._value: box for box in group.findChildren(Checkbox)}


@pytest.fixture
def group(make, calls):
    g = make(RHFMultiCheckbox, "numbers", options=OPTIONS)
    g.valueChanged.connect(calls.recorder("emit"))
    return g


def test_class_shape():
    assert RHFMultiCheckbox.__bases__ == (QFrame,)
    for word in ("name", "label", "options", "row", "spacing", "helperText", "sx", "stateSignal"):
        assert word in RHFMultiCheckbox.__doc__
    params = inspect.signature(RHFMultiCheckbox.__init__).parameters
    assert [(p.name, p.default) for p in list(params.values())[1:8]] == [
        ("name", inspect.Parameter.empty), ("label", None), ("options", None), ("row", False), ("spacing", 0),
        ("helperText", None), ("sx", None)]
    assert params["options"].annotation == "List[Dict[str, any]]" and params["sx"].annotation == "Optional[Dict]"
    assert inspect.signature(RHFMultiCheckbox.set_value).parameters["value"].annotation == "List[any]"


@pytest.mark.parametrize(
    "props, argument, expected, given",
    [
        (dict(name=1), "name", "str", "int"),
        (dict(name="f", options=(1,)), "options", "list", "tuple"),
        (dict(name="f", spacing=None), "spacing", "int", "NoneType"),
        (dict(name="f", spacing=True), "spacing", "int", "bool"),
        (dict(name="f", spacing=1.0), "spacing", "int", "float"),
        (dict(name="f", helperText=3), "helperText", "str", "int"),
        (dict(name="f", sx=[]), "sx", "dict", "list"),
        (dict(name="f", sx={}, spacing="1", options=()), "options", "list", "tuple"),
    ],
)
def test_type_tests(props, argument, expected, given, spy):
    built = spy(pemrick, "Checkbox")
    with pytest.raises(TypeError) as info:
        RHFMultiCheckbox(**props)
    assert str(info.value) == f"Argument '{argument}' has incorrect type (expected {expected}, got {given})"
    assert built == []


def test_widget_tree_in_a_column(make, spy):
    checkboxes = spy(pemrick, "Checkbox")
    g = make(RHFMultiCheckbox, "nums", label="Numbers", options=OPTIONS, helperText="Pick some", spacing=9,
             sx={"a": 1}, extra=1)
    assert g.objectName() == "RHFMultiCheckbox_nums"
    assert (g._spacing, g._sx, g._value, g._stateSignal) == (9, {"a": 1}, [], None)
    assert g.theme is useTheme()
    layout = g.layout()
    title, options, helper = (layout.itemAt(i) for i in range(3))
    assert layout.count() == 3
    assert isinstance(title.widget(), Typography) and title.widget().objectName() == "RHFMultiCheckbox_nums_label"
    assert title.widget().text() == "Numbers"
    assert useTheme().palette.text.secondary in title.widget().styleSheet()
    inner = options.layout()
    assert type(inner) is QVBoxLayout and inner.alignment() == Qt.AlignmentFlag.AlignTop
    assert [inner.itemAt(i).widget().findChild(QLabel).text() for i in range(inner.count())] == ["One", "Two", "Three"]
    assert helper.widget() is g.lbl_helper_text and g.lbl_helper_text.text() == "Pick some"
    assert g.lbl_helper_text.objectName() == "RHFMultiCheckbox_nums_helper"
    assert [kw for _, kw, _ in checkboxes] == [
        {"value": o["value"], "checked": False, "onChange": g._on_checkbox_change} for o in OPTIONS]
    assert g.styleSheet() == ""


def test_row_layout_and_no_label(make):
    g = make(RHFMultiCheckbox, "n", label="", options=OPTIONS, row=1, helperText="")
    inner = g.layout().itemAt(0).layout()
    assert type(inner) is QHBoxLayout and inner.alignment() == Qt.AlignmentFlag.AlignLeft
    assert g.findChild(Typography, "RHFMultiCheckbox_n_label") is None
    assert g.lbl_helper_text.text() == "" and not g.lbl_helper_text.isHidden()


@pytest.mark.parametrize("options", [None, []])
def test_no_options_build_no_checkbox(make, options):
    g = make(RHFMultiCheckbox, "n", label=State("Title"), options=options)
    assert g.findChildren(Checkbox) == [] and g._options == [] and g._options is not options
    assert g.layout().count() == 3


def test_an_option_without_label_or_value_fails():
    with pytest.raises(KeyError):
        RHFMultiCheckbox("n", options=[{"value": 1}])
    with pytest.raises(KeyError):
        RHFMultiCheckbox("n", options=[{"label": "x"}])


def test_clicks_keep_the_order_of_checking(group, calls):
    box = boxes(group)
    box[3].click()
    box[1].click()
    assert group.get_value() == [3, 1]
    box[3].click()
    assert group.get_value() == [1]
    assert [c[1][0] for c in calls] == [group.get_value()] * 3
    assert all(c[1][0] is group._value for c in calls)


def test_duplicate_values_share_one_entry(make):
    g = make(RHFMultiCheckbox, "d", options=[{"label": "a", "value": "x"}, {"label": "b", "value": "x"}])
    first, second = g.findChildren(Checkbox)
    first.click()
    second.click()
    assert g.get_value() == ["x"]
    first.click()
    assert g.get_value() == [] and second.isChecked()


def test_short_data_changes_nothing(group, calls):
    with pytest.raises(IndexError):
        group._on_checkbox_change((1,))
    assert group.get_value() == [] and calls == []


def test_set_value_keeps_a_non_empty_list(group, calls):
    chosen = [2, 9]
    group.set_value(chosen)
    assert group.get_value() is chosen and calls == [("emit", (chosen,))]
    assert {v: b.isChecked() for v, b in boxes(group).items()} == {1: False, 2: True, 3: False}
    boxes(group)[1].click()
    assert chosen == [2, 9, 1]  # later clicks change the caller's list in place


def test_set_value_with_an_empty_list_makes_a_new_one(group, calls):
    group.set_value([1, 2])
    empty = []
    group.set_value(empty)
    assert group.get_value() == [] and group.get_value() is not empty
    assert not any(b.isChecked() for b in boxes(group).values())
    assert calls[-1] == ("emit", ([],))


@pytest.mark.parametrize("bad, given", [(None, "NoneType"), ((1,), "tuple"), ("12", "str")])
def test_set_value_takes_only_a_list(group, calls, bad, given):
    group.set_value([1])
    with pytest.raises(TypeError, match=f"Argument 'value' has incorrect type \\(expected list, got {given}\\)"):
        group.set_value(bad)
    assert group.get_value() == [1] and len(calls) == 1


def test_set_checked_that_reports_leaves_the_list(group, calls, monkeypatch):
    # A checkbox whose set_checked reports like a click only adds emissions.
    def reporting(self, checked):
        self.setChecked(bool(checked))
        self._onChange((self._value, checked))

    monkeypatch.setattr(Checkbox, "set_checked", reporting)
    chosen = [3, 1]
    group.set_value(chosen)
    assert group.get_value() is chosen and chosen == [3, 1]
    assert len(calls) == 4


def test_helper_text_gives_way_to_the_form(make):
    g = make(RHFMultiCheckbox, "n", options=OPTIONS, helperText="Pick some")
    g.state({"field": "n", "error": True, "error_message": ["Pick one at least"]})
    assert g.lbl_helper_text.text() == "Pick one at least"
    g.state({"field": "n", "error": False})
    assert g.lbl_helper_text.isHidden()


def test_helper_label_is_kept_before_it_is_named_and_placed(qapp, monkeypatch):
    steps = []

    class Label(QLabel):
        def setObjectName(self, name):
            steps.append("setObjectName")
            super().setObjectName(name)

    monkeypatch.setattr(pemrick, "QLabel", Label)

    class Traced(RHFMultiCheckbox):
        def __setattr__(self, name, value):
            steps.append(name)
            super().__setattr__(name, value)

    group = Traced("f", helperText="h")
    assert steps[-2:] == ["lbl_helper_text", "setObjectName"]
    assert group.layout().itemAt(group.layout().count() - 1).widget() is group.lbl_helper_text


@pytest.mark.parametrize("remove", REMOVALS.values(), ids=REMOVALS)
def test_options_taken_out_leave_a_group_the_collector_can_free(qapp, remove):
    # Each checkbox holds the group's bound _on_checkbox_change, so only the
    # cycle collector frees the group, whichever way its options went.
    group = RHFMultiCheckbox("n", label="Numbers", options=OPTIONS)
    freed = weakref.ref(group)
    for pairing in group.findChildren(FormControlLabel):
        remove(pairing)
        gc.collect()
        useTheme().toggle_mode()
    del pairing
    group.set_value([2])
    assert group.get_value() == [2] and group.findChildren(Checkbox) == []
    del group
    gc.collect()
    useTheme().toggle_mode()
    assert freed() is None
