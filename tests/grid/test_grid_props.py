"""Props that can never lay out a grid are refused when it is built, by name; every other value works, whatever
a caller hands over."""
import asyncio
import math

import pytest
import shiboken6
from hypothesis import HealthCheck, example, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import Qt
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QLabel, QPushButton

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.grid.marquen import Marquen, MarquenModel, StyledItem
from velkin.material.styles import useTheme

from grid_helpers import shown

GRID = "velkin.material.grid"


def type_error(prop, expected, given):
    return TypeError, f"{GRID}: invalid type for '{prop}': expected {expected}, got {given}"


def value_error(prop, given, expected):
    return ValueError, f"{GRID}: invalid value for '{prop}': {given} (expected {expected})"


CELLS = "State holding a list of cell descriptions"
COLUMNS = "a whole number of columns from 1 up"


class BrokenIndex:
    def __index__(self):
        raise RuntimeError("no index")

    def __repr__(self):
        return "BrokenIndex"


@pytest.mark.parametrize("args, props, error", [
    (([QLabel],), {}, type_error("model", "State", "list ([<class 'PySide6.QtWidgets.QLabel'>])")),
    ((None,), {}, type_error("model", "State", "NoneType (None)")),
    ((State(None),), {}, type_error("model", CELLS, "State holding NoneType (None)")),
    ((State((QLabel,)),), {}, type_error("model", CELLS, "State holding tuple ((<class 'PySide6.QtWidgets.QLabel'>,))")),
    ((), {"columnCount": 2.0}, type_error("columnCount", "int | None", "float (2.0)")),
    ((), {"columnCount": -1}, value_error("columnCount", "-1",
                                          "None or 0 (the width decides), or a whole number of columns from 1 up")),
    ((), {"rowHeight": "40"}, type_error("rowHeight", "int", "str ('40')")),
    ((), {"rowHeight": State(40)}, type_error("rowHeight", "int", "State (<velkin.hooks.State")),
    ((), {"rowHeight": 0}, value_error("rowHeight", "0", "a whole number of pixels from 1 to 1048575")),
    ((), {"rowHeight": 1048576}, value_error("rowHeight", "1048576", "a whole number of pixels from 1 to 1048575")),
    ((), {"skeleton": "box"}, type_error("skeleton", "Callable | None", "str ('box')")),
    ((), {"sm": None}, type_error("sm", "int", "NoneType (None)")),
    ((), {"lg": BrokenIndex()}, type_error("lg", "int", "BrokenIndex (BrokenIndex)")),  # its __index__ raises
    ((), {"md": 0}, value_error("md", "0", COLUMNS)),
    ((), {"lg": -2}, value_error("lg", "-2", COLUMNS)),
    ((), {"xl": "4"}, type_error("xl", "int", "str ('4')")),
])
def test_a_prop_that_can_never_work_is_refused_by_name(qapp, args, props, error):
    kind, message = error
    with pytest.raises(kind) as raised:
        Marquen(*(args or (State([QLabel]),)), **props)
    assert str(raised.value).startswith(message) and str(raised.value).endswith(")")


def test_props_are_checked_in_parameter_order_before_anything_is_built(qapp):
    seen = []
    with pytest.raises(TypeError, match="'model'"):
        Marquen([seen.append], rowHeight="x")
    with pytest.raises(TypeError, match="'rowHeight'"):
        Marquen(State([seen.append]), columnCount=3, rowHeight="x", sm=0)
    assert seen == []  # no cell was built


@pytest.mark.parametrize("props", [
    {"columnCount": 0}, {"columnCount": True}, {"columnCount": 10**30}, {"rowHeight": 1}, {"rowHeight": 1048575},
    {"sm": True, "xl": 2**70}, {"skeleton": QLabel},
])
def test_odd_values_that_work_are_taken(grid, settle, props):
    view = grid([QLabel] * 12, size=(500, 300), **props)
    settle()
    assert shown(view) and view.grab()


def test_cell_factories_return_a_widget_or_nothing(grid, settle, capsys):
    made = []

    class Empty(QLabel):
        def __init__(self):
            super().__init__()
            made.append(self)

        def __len__(self):  # a widget whose truth is false is still a widget, placed once
            return 0

    view = grid([Empty, lambda: None, lambda: 0, lambda: "", lambda: "card", QLabel] + [lambda: None] * 60,
                size=(600, 200), columnCount=3)
    settle()
    view._setup_table_for_visible_indexes()
    settle()
    assert sorted(shown(view)) == [(0, 0), (1, 2)] and len(made) == 1
    view.verticalScrollBar().setValue(view.verticalScrollBar().maximum())  # the empty-looking card leaves the view
    settle()
    assert not shiboken6.isValid(made[0])
    assert set(capsys.readouterr().out.splitlines()) == {
        f"Error in _set_index_widget: {GRID}: invalid type for 'model': expected a QWidget or None from each cell's "
        "factory, got str ('card')"}


def test_a_description_qt_cannot_carry_is_answered_as_none_and_paints_without_a_word(qtbot, grid, settle, capsys):
    card = {"component": lambda **props: QLabel("card"), "renderProps": {"n": 2**64}}
    view = grid([2**64, -(2**63) - 1, [[2**70]], card, 2**63 - 1, ["a", 1]], size=(400, 300), columnCount=2)
    with qtbot.capture_exceptions() as raised:
        settle()
        view.grab()
    assert not raised and capsys.readouterr().out == ""
    model = view.model()
    assert [model.data(model.index(r, c)) for r in range(3) for c in range(2)] == [None] * 4 + [2**63 - 1, ["a", 1]]
    assert shown(view) == {(1, 1): "card"}


CYCLES = r"""
from qtpy.QtWidgets import QApplication, QLabel
app = QApplication([])
from velkin import host_loop
host_loop.install(app)
from velkin.hooks import State
from velkin.material.grid.marquen import Marquen
cells = [QLabel]
cells.append(cells)  # a description that holds itself, as the list holding it
nested = {"component": QLabel, "renderProps": {}}
nested["renderProps"]["again"] = nested
repeated = [1]
for _ in range(80):
    repeated = [repeated, repeated]  # a list that repeats its parts past any use
view = Marquen(State(cells + [nested, repeated]), columnCount=2)
view.resize(300, 200)
view.show()
host_loop.settle()
view.grab()
print(view.model().data(view.model().index(0, 1)), view.model().data(view.model().index(1, 0)))
"""


def test_a_description_that_holds_itself_paints_without_a_crash(run_program):
    assert run_program(CYCLES).splitlines()[-1] == "None None"


@pytest.mark.parametrize("make, message", [
    (lambda: MarquenModel(3, []), type_error("parent", "QObject | None", "int (3)")),
    (lambda: MarquenModel(None, 5), type_error("data", "a list of rows (lists)", "int (5)")),
    (lambda: MarquenModel(None, [[1], "ab"]), type_error("data", "a list at row 1", "str ('ab')")),
    (lambda: StyledItem("view"), type_error("parent", "QObject | None", "str ('view')")),
])
def test_the_model_and_delegate_refuse_what_qt_could_never_use(qapp, make, message):
    kind, text = message
    with pytest.raises(kind) as raised:
        make()
    assert str(raised.value) == text


# ---------------------------------------------------------------- any value: refused by name, or it works


class Unprintable:
    def __str__(self):
        raise RuntimeError("no str")

    __repr__ = __str__


def boom():
    raise RuntimeError("boom")


odd = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 8), st.integers(2**31, 2**70), st.integers(-(2**70), -(2**31)),
    st.floats(allow_nan=True), st.sampled_from([math.nan, math.inf]), st.text(max_size=3),
    st.lists(st.integers(-3, 3), max_size=3), st.dictionaries(st.text(max_size=2), st.integers(), max_size=2),
    st.builds(Unprintable), st.sampled_from([QLabel, QPushButton, boom, print, lambda: None]),
)
cells = st.lists(st.one_of(odd, st.just({"component": QPushButton, "renderProps": {"text": "x"}})), max_size=30)
value = st.one_of(odd, odd.map(State), cells.map(State))
PROPS = ["model", "columnCount", "rowHeight", "skeleton", "sm", "md", "lg", "xl"]


@settings(max_examples=150, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.sampled_from(PROPS), value)
@example("model", State([2**64, lambda: "card", Unprintable()]))
def test_any_value_is_refused_by_name_or_works(qtbot, settle, capsys, prop, given_value):
    props = {"model": State([QPushButton] * 20)}
    props[prop] = given_value
    try:
        view = Marquen(**props)
    except (TypeError, ValueError) as e:
        assert f"{GRID}: invalid " in str(e) and f"'{prop}'" in str(e)
        return
    qtbot.addWidget(view)
    reported = []
    loop = asyncio.get_event_loop()
    loop.set_exception_handler(lambda _, context: reported.append(context))
    try:
        with qtbot.capture_exceptions() as raised:
            view.resize(700, 300)
            view.show()
            settle()
            view.grab()
            useTheme().toggle_mode()
            i18n.set_language("fr")
            for widget in [view] + [w for w in view.viewport().children() if isinstance(w, QPushButton)][:1]:
                QTest.keyClick(widget, Qt.Key.Key_Tab)
                QTest.keyClick(widget, Qt.Key.Key_Down)
            view.verticalScrollBar().setValue(view.verticalScrollBar().maximum())
            settle()
            view.grab()
    finally:
        loop.set_exception_handler(None)
    assert not raised and not reported
    # A factory that raises is the cell's own line, as always (and print, given as a factory, prints a blank one).
    lines = [line for line in capsys.readouterr().out.splitlines() if line]
    assert all(line.startswith("Error in _set_index_widget: ") for line in lines)
