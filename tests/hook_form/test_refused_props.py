"""A prop that can never work is refused when the field is built, by a message that names the module, the prop,
what is accepted and what was given, before anything is built; what can work is taken."""
import pytest

from velkin.hooks import State
from velkin.material.hook_form import calvet, pemrick, sorvik
from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.hook_form.pemrick import Pemrick, RHFMultiCheckbox
from velkin.material.hook_form.sorvik import Sorvik

WHOLE = "(expected a whole number in decimal digits that int() reads, or an empty text)"
DECIMAL = "(expected a finite decimal number, or an empty text)"
OPTION = "a map with the keys 'label' and 'value'"
HOOK_FORM = "velkin.material.hook_form: "


class NoTruth:
    def __bool__(self):
        raise ValueError("ambiguous")

    def __repr__(self):
        return "NoTruth()"


class NoText:
    def __str__(self):
        raise RuntimeError("no text")

    def __repr__(self):
        return "NoText()"


class NoCompare:
    def __eq__(self, other):
        raise RuntimeError("no comparing")

    __hash__ = object.__hash__

    def __repr__(self):
        return "NoCompare()"


REFUSALS = [
    (Sorvik, dict(type="int", value="abc"), ValueError, HOOK_FORM + f"invalid value for 'value': 'abc' {WHOLE}"),
    (Sorvik, dict(type="int", value=" 7"), ValueError, HOOK_FORM + f"invalid value for 'value': ' 7' {WHOLE}"),
    (Sorvik, dict(type="int", defaultValue="1" * 5000), ValueError,
     HOOK_FORM + f"invalid value for 'defaultValue': '{'1' * 199}..."),
    (Sorvik, dict(type="float", defaultValue="inf"), ValueError,
     HOOK_FORM + f"invalid value for 'defaultValue': 'inf' {DECIMAL}"),
    (Sorvik, dict(type="float", value="1e400"), ValueError, HOOK_FORM + f"invalid value for 'value': '1e400' {DECIMAL}"),
    (Sorvik, dict(multiline=NoTruth()), TypeError,
     HOOK_FORM + "invalid type for 'multiline': expected bool, got NoTruth (NoTruth())"),
    (Sorvik, dict(type=NoCompare()), TypeError, HOOK_FORM + "invalid type for 'type'"),
    (Sorvik, dict(label=NoText()), TypeError,
     "velkin.material.textfield: invalid type for 'label': expected str | State | Callable | None, got NoText"),
    (Sorvik, dict(parent=3), TypeError,
     "velkin.material.textfield: invalid type for 'parent': expected QWidget | None, got int (3)"),
    (Pemrick, dict(checked=NoTruth()), TypeError, HOOK_FORM + "invalid type for 'checked': expected bool"),
    (RHFMultiCheckbox, dict(options=["a", "b"]), TypeError,
     HOOK_FORM + f"invalid type for 'options[0]': expected {OPTION}, got str ('a')"),
    (RHFMultiCheckbox, dict(options=[{"label": "a", "value": 1}, {"label": "b"}]), KeyError,
     HOOK_FORM + f"options[1] has no 'value' (each option is {OPTION})"),
    (RHFMultiCheckbox, dict(options=[{"value": 1}]), KeyError, HOOK_FORM + "options[0] has no 'label'"),
    (RHFMultiCheckbox, dict(options=[{"label": NoText(), "value": 1}]), TypeError,
     HOOK_FORM + "invalid type for 'options[0]['label']': expected str | State | Callable | None, got NoText"),
    (RHFMultiCheckbox, dict(label=NoText()), TypeError, HOOK_FORM + "invalid type for 'label'"),
    (RHFMultiCheckbox, dict(label=State(lambda language: "x")), ValueError,
     HOOK_FORM + "invalid value for 'label': State holding <function "),
    (Sorvik, dict(label=lambda language: "x"), ValueError, "velkin.material.textfield: invalid value for 'label': "),
    (RHFMultiCheckbox, dict(row=NoTruth()), TypeError, HOOK_FORM + "invalid type for 'row': expected bool"),
    (CalvetAvatar, dict(onChange=3), TypeError,
     HOOK_FORM + "invalid type for 'onChange': expected Callable | None, got int (3)"),
    (CalvetAvatar, dict(onDrop="drop"), TypeError,
     HOOK_FORM + "invalid type for 'onDrop': expected Callable | None, got str ('drop')"),
] + [(Calvet, {prop: 1}, TypeError, HOOK_FORM + f"invalid type for '{prop}': expected Callable | None, got int (1)")
     for prop in ("onDrop", "onDelete", "onRemove", "onRemoveAll", "onUpload")]


@pytest.mark.parametrize("cls, props, error, message", REFUSALS,
                         ids=[f"{cls.__name__}-{'-'.join(props)}" for cls, props, _, _ in REFUSALS])
def test_a_prop_that_can_never_work_is_refused_by_name(qapp, spy, cls, props, error, message):
    module = {Sorvik: sorvik, Pemrick: pemrick, RHFMultiCheckbox: pemrick}.get(cls, calvet)
    built = spy(module, "Controller") if cls is not RHFMultiCheckbox else spy(module, "Checkbox")
    with pytest.raises(error) as info:
        cls("f", **props)
    text = info.value.args[0]
    assert text.startswith(message)
    assert built == []


@pytest.mark.parametrize("cls, props", [
    (Sorvik, dict(type="int", value="-12", defaultValue="")),
    (Sorvik, dict(type="float", value=".5e-3", defaultValue="+1.")),
    (Sorvik, dict(type=int, value="not a number")),  # only the texts "int" and "float" make a number field
    (Sorvik, dict(multiline=[1])),
    (RHFMultiCheckbox, dict(options=[{"label": None, "value": [1]}, {"label": 3, "value": None}])),
    (CalvetAvatar, dict(onChange=print, onDrop=None, multiple="yes", maxSize=[])),
    (Calvet, dict(onDrop=print, onDelete=print, onRemove=print, onRemoveAll=print, onUpload=print)),
    (CalvetBox, dict(value=object(), multiple=None)),
])
def test_what_can_work_is_taken(make, cls, props):
    make(cls, "f", **props).grab()
