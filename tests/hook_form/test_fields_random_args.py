"""Any mix of argument values and types either builds a field or raises a Python error; driving it, a
re-entering slot, a value that cannot be shown or a text of any kind never crash the process."""
import gc
import inspect
import weakref

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QLabel, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.checkbox import Checkbox
from velkin.material.form_control_label import FormControlLabel
from velkin.material.hook_form.pemrick import RHFMultiCheckbox
from velkin.material.styles import useTheme

from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.hook_form.pemrick import Pemrick
from velkin.material.hook_form.sorvik import Sorvik

from hook_form_fields import FIELD_CLASSES, REMOVALS

CALLER = "a widget of the caller's"  # stands for a QWidget, made once the application runs
LONE_SURROGATES = ["\ud800", "a\udfffb", "\udc00\ud83d"]
option_lists = st.lists(st.fixed_dictionaries({"label": st.text(max_size=3), "value": st.integers(0, 3)}), max_size=3)
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.integers(2**63, 2**70), st.floats(allow_nan=True),
    st.text(max_size=6), st.sampled_from(["int", "float", " 7 ", "1_000", "nan", ""] + LONE_SURROGATES + [CALLER]),
    st.lists(st.one_of(st.integers(0, 3), st.text(max_size=2)), max_size=3),
    option_lists,
    st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(print),
)
value = st.one_of(plain, plain.map(State))
form_state = st.fixed_dictionaries(
    {"field": st.sampled_from(["f", "g", None])},
    optional={"error": st.one_of(st.booleans(), st.text(max_size=2), st.none()), "error_message": value},
)
moves = st.lists(st.tuples(st.sampled_from(["value", "state", "signal"]), st.one_of(value, form_state)), max_size=4)

PARAMS = {cls: [p for p in inspect.signature(cls.__init__).parameters.values()
                if p.name != "self" and p.kind is p.POSITIONAL_OR_KEYWORD] for cls in FIELD_CLASSES}


def drive(field, move, argument):
    if move == "state":
        field.state(argument)
    elif move == "signal":
        field.stateSignal = argument
    else:
        for name in ("set_value", "onChange", "_on_change", "_on_checkbox_change", "handle_avatar_changed",
                     "set_only_value_not_change_text"):
            if hasattr(field, name):
                getattr(field, name)(argument)


@settings(max_examples=50, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.sampled_from(FIELD_CLASSES), st.data(), moves)
def test_random_arguments_never_crash(qtbot, cls, data, moves):
    names = [p.name for p in PARAMS[cls]]
    props = data.draw(st.dictionaries(st.sampled_from(names), value, max_size=5))
    props.setdefault("name", data.draw(st.one_of(st.just("f"), value)))
    callers = []
    for key, given in props.items():
        if given == CALLER:
            props[key] = QWidget()
            callers.append(props[key])
            qtbot.addWidget(props[key])
    try:
        field = cls(**props)
    except Exception as e:
        assert not isinstance(e, UnicodeError)
        # No field takes a caller's widget in, so a refused one leaves them all alive.
        gc.collect()
        assert all(shiboken6.isValid(w) for w in callers)
        return
    qtbot.addWidget(field)
    field.show()
    for move, argument in moves:
        try:
            drive(field, move, argument)
        except Exception:
            pass
    field.grab()


group_moves = st.lists(
    st.one_of(
        st.tuples(st.just("remove"), st.sampled_from(sorted(REMOVALS)), st.integers(0, 2)),
        st.tuples(st.just("click"), st.none(), st.integers(0, 2)),
        st.tuples(st.just("value"), value, st.none()),
        st.tuples(st.sampled_from(["theme", "collect"]), st.none(), st.none()),
    ),
    max_size=8,
)


@settings(max_examples=40, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(option_lists, group_moves)
def test_checkbox_group_outlives_options_taken_out_theme_changes_and_collection(qtbot, options, moves):
    # The group is freed by the cycle collector (each checkbox holds its bound
    # _on_checkbox_change), after its options were taken out in any way.
    group = RHFMultiCheckbox("f", label="L", options=options)
    qtbot.addWidget(group)
    freed = weakref.ref(group)
    for move, argument, index in moves:
        pairings = group.findChildren(FormControlLabel)
        checkboxes = group.findChildren(Checkbox)
        if move == "remove" and pairings:
            REMOVALS[argument](pairings[index % len(pairings)])
        elif move == "click" and checkboxes:
            checkboxes[index % len(checkboxes)].click()
        elif move == "value":
            try:
                group.set_value(argument)
            except TypeError:
                pass
        elif move == "theme":
            useTheme().toggle_mode()
        elif move == "collect":
            gc.collect()
        del pairings, checkboxes
    group.grab()
    del group
    gc.collect()
    useTheme().toggle_mode()
    assert freed() is None


# The field's own method that a slot connected to `valueChanged` calls again, and its first argument.
REENTRIES = [
    ("from velkin.material.hook_form.sorvik import Sorvik as Field", "set_value", "'x'"),
    ("from velkin.material.hook_form.pemrick import Pemrick as Field", "onChange", "True"),
    ("from velkin.material.hook_form.pemrick import RHFMultiCheckbox as Field", "set_value", "[1]"),
    ("from velkin.material.hook_form.calvet import CalvetAvatar as Field", "handle_avatar_changed", "'x'"),
    ("from velkin.material.hook_form.calvet import CalvetAvatar as Field", "set_value", "'x'"),
    ("from velkin.material.hook_form.calvet import CalvetBox as Field", "_on_change", "1"),
    ("from velkin.material.hook_form.calvet import Calvet as Field", "_on_change", "1"),
]

REENTER = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
{import_field}
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
f = Field("f")
def again(v):
    f.{method}(v)
f.valueChanged.connect(again)
f.{method}({argument})
f.valueChanged.disconnect(again)
seen = []
f.valueChanged.connect(seen.append)
f.{method}({argument})
print(sorted(set(reported)), len(seen))
"""


@pytest.mark.parametrize("import_field, method, argument", REENTRIES,
                         ids=[f"{r[0].split()[-3]}.{r[1]}" for r in REENTRIES])
def test_a_slot_that_re_enters_ends_in_recursion_error(run_program, import_field, method, argument):
    script = REENTER.format(import_field=import_field, method=method, argument=argument)
    # The field still reports a new value once afterwards.
    assert run_program(script).split() == ["['RecursionError']", "1"]


class Unprintable:
    def __str__(self):
        raise ValueError("cannot be shown")


def test_values_that_cannot_be_shown_are_reported_while_fields_are_painted_together(qtbot, form):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    label = State("Label")
    fields = [cls("f", label=label) if cls in (Sorvik, RHFMultiCheckbox) else cls("f") for cls in FIELD_CLASSES]
    fields += [cls("g") for cls in FIELD_CLASSES]  # siblings the states do not name
    for field in fields:
        layout.addWidget(field)
        field.stateSignal = form.stateSignal
    with qtbot.waitExposed(window):
        window.show()
    unusable = [[Unprintable()], None, 5, Unprintable()]
    for round in range(10):
        with qtbot.capture_exceptions() as caught:
            form.stateSignal.emit({"field": "f", "error": True, "error_message": unusable[round % len(unusable)]})
            label.value = Unprintable()
            window.grab()
            form.stateSignal.emit({"field": "g", "error": True, "error_message": ["shown"]})
        assert caught and all(isinstance(value, (ValueError, TypeError)) for _, value, _ in caught)
        assert all(f.lbl_helper_text.text() == "shown" for f in fields[len(FIELD_CLASSES):])
        label.value = "Label"


def test_a_lone_surrogate_is_carried_unchanged(make):
    text = "a\ud800b"
    shown = QLabel(text).text()  # what Qt makes of it
    fields = [
        make(Sorvik, text, key=text, label=text, value=text, placeholder=text, helperText=text),
        make(Pemrick, text, label=text, helperText=text),
        make(RHFMultiCheckbox, text, label=text, helperText=text, options=[{"label": text, "value": text}]),
        make(CalvetAvatar, text, value=text, helperText=text),
        make(CalvetBox, text, helperText=text),
        make(Calvet, text, helperText=text),
    ]
    for field in fields:
        field.state({"field": text, "error": True, "error_message": [text]})
        assert field._name == text and field.lbl_helper_text.text() == shown
    sorvik, group = fields[0], fields[2]
    assert (sorvik._key, sorvik._label, sorvik._value, sorvik._placeholder) == (text, text, text, text)
    assert group.objectName() == QLabel(objectName="RHFMultiCheckbox_" + text).objectName()
    group.set_value([text])
    assert group.get_value() == [text] and all(box.isChecked() for box in group.findChildren(Checkbox))


@pytest.mark.parametrize("cls", [Pemrick, CalvetAvatar, CalvetBox, Calvet], ids=lambda c: c.__name__)
def test_an_unknown_keyword_option_is_refused_by_a_field_without_extra_options(qapp, cls):
    # (The text field hands extra options to its TextField, and the checkbox group ignores them.)
    for option in ("lable", "toolTip"):
        with pytest.raises(TypeError, match=f"unexpected keyword argument '{option}'"):
            cls("f", **{option: "x"})
