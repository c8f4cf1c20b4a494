"""Any mix of prop values and types either builds a grid or raises a Python error; driving it never crashes."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QLabel, QLineEdit, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen


def boom():
    raise RuntimeError("boom")


SURROGATES = st.text(st.sampled_from("a\ud800\udfff\U0001f600"), max_size=3)
description = st.one_of(
    st.sampled_from([QLabel, QLineEdit, boom, lambda: None, lambda: 0]),
    st.none(), st.integers(-1000, 1000), st.text(max_size=3), SURROGATES,
    st.fixed_dictionaries({"component": st.sampled_from([QLabel, boom, 3])},
                          optional={"renderProps": st.one_of(st.none(), st.just({"text": "x"}), st.just({"bad": 1}),
                                                             st.integers(-9, 9))}),
)
cell_list = st.lists(description, max_size=40)
plain = st.one_of(st.none(), st.booleans(), st.integers(-5, 12), st.integers(2**62, 2**70), st.floats(allow_nan=True),
                  st.text(max_size=3), SURROGATES, st.lists(st.integers(-9, 9), max_size=2), st.just(print))
value = st.one_of(plain, plain.map(State))
names = ["columnCount", "rowHeight", "skeleton", "sm", "md", "lg", "xl"]


@settings(max_examples=50, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.one_of(cell_list.map(State), value), st.dictionaries(st.sampled_from(names), value, max_size=4),
       st.lists(st.one_of(st.sampled_from([300, 650, 1000, 1400]), cell_list, st.sampled_from(["wheel", "scroll"])),
                max_size=4))
def test_random_props_never_crash(qtbot, settle, model, props, moves):
    try:
        view = Marquen(model, **props)
    except Exception:
        return
    qtbot.addWidget(view)
    view.show()
    with qtbot.capture_exceptions() as raised:
        for move in moves:
            if isinstance(move, int):
                view.resize(move, 300)
            elif isinstance(move, list):
                view._model.value = move
            elif move == "scroll":
                view.verticalScrollBar().setValue(view.verticalScrollBar().maximum())
            else:
                view._thread_setup_table_for_visible_indexes()
            settle()
    assert not raised, raised


UNUSABLE = st.one_of(st.integers(2**64, 2**70).map(lambda n: [n] * 6), st.just(5), st.just(None), st.just([[QLabel]] * 4),
                     st.just([lambda: QLabel("\udc80")] * 6), st.just([boom] * 6))


@settings(max_examples=20, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.lists(UNUSABLE, min_size=1, max_size=3))
def test_a_state_turning_unusable_while_painted_beside_other_grids(qtbot, settle, capsys, values):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    states = [State([QLabel] * 6) for _ in range(3)]
    for state in states:
        layout.addWidget(Marquen(state, columnCount=2))
    window.resize(400, 600)
    window.show()
    settle()
    with qtbot.capture_exceptions() as raised:
        for value in values:
            states[1].value = value
            settle()
            window.grab()
    # A value that is no list is refused once, as it arrives, by name; cells Qt cannot hold stay empty without a
    # word; nothing else goes wrong, and the other grids stay filled.
    refusals = {str(e[1]).split(": ")[:2] == ["velkin.material.grid", "invalid type for 'model'"] for e in raised}
    assert refusals == ({True} if any(not isinstance(v, list) for v in values) else set()), raised
    capsys.readouterr()
    for grid in (layout.itemAt(0).widget(), layout.itemAt(2).widget()):
        assert all(grid.indexWidget(grid.model().index(r, c)) for r in range(3) for c in range(2))
