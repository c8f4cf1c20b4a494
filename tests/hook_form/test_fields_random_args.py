"""Any mix of argument values and types either builds a field or raises a Python error; driving it never crashes."""
import gc
import inspect
import weakref

from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from velkin.hooks import State
from velkin.material.checkbox import Checkbox
from velkin.material.form_control_label import FormControlLabel
from velkin.material.hook_form.pemrick import RHFMultiCheckbox
from velkin.material.styles import useTheme

from hook_form_fields import FIELD_CLASSES, REMOVALS

option_lists = st.lists(st.fixed_dictionaries({"label": st.text(max_size=3), "value": st.integers(0, 3)}), max_size=3)
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.integers(2**63, 2**70), st.floats(allow_nan=True),
    st.text(max_size=6), st.sampled_from(["int", "float", " 7 ", "1_000", "nan", ""]),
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
    try:
        field = cls(**props)
    except Exception:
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
