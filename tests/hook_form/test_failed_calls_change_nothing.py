"""A call that fails changes nothing: a value the form cannot compare, a caller's callback that raises, an item
the options cannot be compared with, a value whose text can be written only once."""
import pytest

from velkin.material.checkbox import Checkbox
from velkin.material.form_provider import FormProvider
from velkin.material.hook_form.calvet import CalvetAvatar
from velkin.material.hook_form.pemrick import Pemrick, RHFMultiCheckbox
from velkin.material.hook_form.sorvik import Sorvik


class ArrayLike:
    """Compares item by item, as a NumPy array does: the comparison's result has no truth value."""

    def __eq__(self, other):
        return self

    __ne__ = __eq__
    __hash__ = object.__hash__

    def __bool__(self):
        raise ValueError("The truth value of an array with more than one element is ambiguous")

    def __repr__(self):
        return "ArrayLike([1, 2])"


class Incomparable:
    def __eq__(self, other):
        raise RuntimeError("cannot compare")

    __ne__ = __eq__
    __hash__ = object.__hash__

    def __repr__(self):
        return "Incomparable()"


# (field, its props, the setter, what the field shows that a setter may change)
SETTERS = [
    (Sorvik, {"value": "3"}, "set_value", lambda field: field.textField.text()),
    (Sorvik, {"value": "3"}, "set_only_value_not_change_text", lambda field: field.textField.text()),
    (Pemrick, {"checked": True}, "onChange", lambda field: None),
    (CalvetAvatar, {"value": "old.png"}, "set_value", lambda field: field._upload_avatar.text()),
]


@pytest.mark.parametrize("bad", [ArrayLike(), Incomparable()], ids=["array", "raising __ne__"])
@pytest.mark.parametrize("cls, props, setter, shown", SETTERS, ids=[f"{c.__name__}.{s}" for c, _, s, _ in SETTERS])
def test_a_value_the_form_cannot_compare_is_refused_by_name_first(make, calls, cls, props, setter, shown, bad):
    extra = {"onChange": calls.recorder("onChange")} if cls is CalvetAvatar else {}
    field = make(cls, "f", **props, **extra)
    form = FormProvider()
    form.register(field)
    before = (field._value, dict(form.values), field._state.value, shown(field))
    field.valueChanged.connect(calls.recorder("emit"))
    with pytest.raises(ValueError) as refused:
        getattr(field, setter)(bad)
    assert str(refused.value).startswith(f"velkin.material.hook_form: field 'f' cannot take {bad!r} (expected a value "
                                         "the form can tell apart from None")
    assert type(refused.value.__cause__) in (ValueError, RuntimeError)
    assert (field._value, form.values, field._state.value, shown(field)) == before and calls == []


def test_a_callback_that_sets_a_value_itself_keeps_it(make):
    def replace_then_refuse(value):
        field._value = "chosen by the callback"
        raise RuntimeError("refused")

    field = make(CalvetAvatar, "photo", value="old.png", onChange=replace_then_refuse)
    with pytest.raises(RuntimeError):
        field.set_value("new.png")
    assert field._value == "chosen by the callback"


class TextOnce:
    """A value whose text can be written once; asking again raises."""

    def __init__(self):
        self.asked = 0

    def __str__(self):
        self.asked += 1
        if self.asked > 1:
            raise RuntimeError("written already")
        return "once"


def test_a_value_is_written_as_text_once_and_shown(make):
    field = make(Sorvik, "f")
    form = FormProvider()
    form.register(field)
    seen = []
    field.valueChanged.connect(seen.append)
    value = TextOnce()
    field.set_value(value)
    assert (field.textField.text(), field._value, form.values["f"], seen) == ("once", value, value, [value])


def test_the_group_keeps_its_list_when_an_item_cannot_be_compared_with_the_options(make, calls):
    group = make(RHFMultiCheckbox, "tags", options=[{"label": "A", "value": "a"}, {"label": "B", "value": "b"}])
    group.set_value(["a"])
    before = group.get_value()
    checks = [box.isChecked() for box in group.findChildren(Checkbox)]
    group.valueChanged.connect(calls.recorder("emit"))
    with pytest.raises(ValueError) as refused:
        group.set_value(["b", Incomparable()])
    assert str(refused.value).startswith("velkin.material.hook_form: field 'tags' cannot take ['b', Incomparable()]")
    assert isinstance(refused.value.__cause__, RuntimeError)
    assert group.get_value() is before and before == ["a"] and calls == []
    assert [box.isChecked() for box in group.findChildren(Checkbox)] == checks == [True, False]
