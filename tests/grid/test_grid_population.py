"""Building the cells in view, placing them a loop turn later, and the lines for cells that cannot be built."""
import asyncio
import gc

import pytest
from qtpy.QtCore import QEventLoop, QPoint, QPointF, Qt, QTimer
from qtpy.QtGui import QWheelEvent
from qtpy.QtWidgets import QAbstractSlider, QApplication, QLabel, QLineEdit, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen, WidgetSetter

from grid_helpers import cells_in_view, live_cell_widgets, shown

LINE = "Error in _set_index_widget: "


def python_text(fn):
    try:
        fn()
    except Exception as e:  # noqa: BLE001 - Python's own text is the reference
        return str(e)


def test_only_cells_in_view_are_built_and_placed_a_turn_later(grid, cells, settle):
    view = grid(cells.list(1000))
    assert cells.calls and max(cells.calls) < 30  # the construction's population, nothing placed yet
    assert view._last_visible_indexes and shown(view) == {}
    view.resize(500, 300)
    view.show()
    settle()
    placed = shown(view)
    assert len(placed) == len(view._last_visible_indexes) > 0
    assert all(text == f"cell {row}" for (row, _), text in placed.items())  # each widget in its own cell
    assert max(cells.calls) < 30
    assert sorted(cells.calls) == sorted(set(cells.calls))  # a cell waiting for its placing is not built again


def test_a_later_population_builds_only_empty_cells(grid, cells, settle):
    view = grid(cells.list(100), size=(500, 300))
    settle()
    before = {k: view.indexWidget(view.model().index(*k)) for k in shown(view)}
    calls = len(cells.calls)
    view._setup_table_for_visible_indexes()
    settle()
    assert len(cells.calls) == calls
    assert all(view.indexWidget(view.model().index(*k)) is w for k, w in before.items())


def test_map_descriptions(grid, settle, capsys):
    seen = []

    def card(title, subtitle):
        seen.append((title, subtitle))
        return QLabel(title)

    view = grid([{"component": card, "renderProps": {"title": "a", "subtitle": "b"}},
                 {"component": card, "renderProps": None},
                 {"renderProps": {}},
                 {"component": card}], size=(500, 300))
    settle()
    assert seen == [("a", "b")]
    assert shown(view) == {(0, 0): "a"}
    capsys.readouterr()
    view._setup_table_for_visible_indexes()  # one population: one line per cell that fails
    lines = capsys.readouterr().out.splitlines()
    assert lines == [LINE + python_text(lambda: card(**None)), LINE + "'component'", LINE + "'renderProps'"]


def test_a_failing_factory_prints_one_line_and_the_others_are_placed(grid, cells, settle, capsys):
    def broken():
        raise ValueError("no card today")

    descriptions = cells.list(3)
    descriptions.insert(1, broken)
    view = grid(descriptions, size=(500, 300))
    settle()
    assert set(capsys.readouterr().out.splitlines()) == {LINE + "no card today"}
    assert shown(view) == {(0, 0): "cell 0", (2, 0): "cell 1", (3, 0): "cell 2"}
    view._setup_table_for_visible_indexes()
    assert capsys.readouterr().out == LINE + "no card today\n"


class Unprintable(Exception):
    def __str__(self):
        raise RuntimeError("no text either")


@pytest.mark.parametrize("error, text", [(ValueError("lone \ud800"), "lone \\ud800"),
                                         (Unprintable(), "<unprintable>")])
def test_an_error_without_a_plain_text_still_gets_its_line_and_the_others_are_built(grid, cells, settle, capsys,
                                                                                   error, text):
    def broken():
        raise error

    descriptions = cells.list(2)
    descriptions.insert(1, broken)
    view = grid(descriptions, size=(500, 300))
    settle()
    assert set(capsys.readouterr().out.splitlines()) == {LINE + text}
    assert shown(view) == {(0, 0): "cell 0", (2, 0): "cell 1"}


@pytest.mark.parametrize("description", ["text", 42, None, lambda: None, lambda: 0])
def test_other_descriptions_and_falsy_results_leave_the_cell_empty_silently(grid, settle, capsys, description):
    view = grid([description, lambda: QLabel("x")], size=(500, 300))
    settle()
    assert shown(view) == {(1, 0): "x"}
    assert capsys.readouterr().out == ""


def test_a_new_state_value_rebuilds_from_the_value_not_the_signal(grid, cells, settle):
    state = State(cells.list(5))
    view = grid(state, size=(500, 300))
    settle()
    old_model = view.model()
    state._value = cells.list(3, start=100)
    state.valueChanged.emit("ignored")
    settle()
    assert view.model() is not old_model
    assert shown(view) == {(0, 0): "cell 100", (1, 0): "cell 101", (2, 0): "cell 102"}


def test_a_rebuild_releases_the_previous_model_and_delegates(grid, cells, settle):
    import shiboken6

    state = State(cells.list(5))
    view = grid(state, size=(500, 300))
    settle()
    model, delegate = view.model(), view.itemDelegateForColumn(0)
    widget = view.indexWidget(model.index(0, 0))
    state.value = cells.list(5)
    settle()
    assert not shiboken6.isValid(model) and not shiboken6.isValid(delegate) and not shiboken6.isValid(widget)
    assert len(live_cell_widgets(view)) == 5


def test_a_resize_that_keeps_the_column_count_keeps_the_widgets(grid, settle):
    view = grid([QLineEdit for _ in range(6)], size=(700, 400))
    settle()
    model = view.model()
    editor = view.indexWidget(model.index(0, 0))
    editor.setText("typed")
    view.resize(900, 500)
    settle()
    assert view.model() is model and view.indexWidget(model.index(0, 0)) is editor and editor.text() == "typed"
    view.resize(1000, 500)  # three columns now
    settle()
    assert view.model() is not model and view.model().columnCount() == 3


def wheel(view, dy=-120):
    pos = QPointF(view.viewport().rect().center())
    event = QWheelEvent(pos, QPointF(view.viewport().mapToGlobal(pos.toPoint())), QPoint(0, 0), QPoint(0, dy),
                        Qt.MouseButton.NoButton, Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase, False)
    QApplication.sendEvent(view.viewport(), event)


def scroll_by_bar(view):
    view.verticalScrollBar().setValue(view.verticalScrollBar().value() + 30)


def scroll_by_drag(view):
    bar = view.verticalScrollBar()
    bar.setSliderDown(True)
    bar.setSliderPosition(bar.value() + 30)
    bar.setSliderDown(False)


def scroll_by_page_steps(view):
    for _ in range(3):
        view.verticalScrollBar().triggerAction(QAbstractSlider.SliderAction.SliderPageStepAdd)


def scroll_to_bottom(view):
    view.scrollToBottom()


@pytest.mark.parametrize("scroll", [wheel, scroll_by_bar, scroll_by_drag, scroll_by_page_steps, scroll_to_bottom])
def test_cells_that_come_into_view_by_any_scroll_are_filled(grid, cells, settle, scroll):
    view = grid(cells.list(500), size=(500, 300))
    settle()
    first = set(shown(view))
    scroll(view)
    settle()
    assert view.verticalScrollBar().value() > 0
    placed = shown(view)
    assert len(placed) == len(view._last_visible_indexes) and set(placed) != first
    assert len(live_cell_widgets(view)) == len(placed)  # the cells that left the view were released


def test_one_views_scrolling_never_stops_anothers(grid, cells, settle):
    a = grid(cells.list(300), size=(500, 300))
    b = grid(cells.list(300, start=1000), size=(500, 300))
    settle()
    wheel(a)
    settle()
    wheel(b)
    settle()
    assert a.verticalScrollBar().value() == b.verticalScrollBar().value() > 0
    top = b.rowAt(0)
    assert shown(b)[(top, 0)] == f"cell {1000 + top}"
    assert len(shown(b)) == len(b._last_visible_indexes)


def test_a_wheel_that_leaves_the_value_unchanged_repopulates_nothing(grid, cells, settle):
    view = grid(cells.list(300), size=(500, 300))
    settle()
    emitted = []
    view.setIndexWidgetSignal.connect(emitted.append)
    wheel(view, dy=120)  # already at the top
    settle()
    assert emitted == []


def test_rows_that_shrink_bring_further_rows_into_view_and_those_are_filled(grid, cells, settle):
    view = grid(cells.list(200), size=(500, 300), rowHeight=20)
    settle()
    bottom = view.rowAt(view.viewport().rect().bottom())
    assert bottom >= 14
    assert all((row, 0) in shown(view) for row in range(bottom + 1))


def test_a_cell_scrolled_away_before_its_placing_is_never_placed(grid, cells, settle):
    view = grid(cells.list(500), size=(500, 300))
    QApplication.processEvents()
    first = {(i.row(), i.column()) for i in view._last_visible_indexes}
    view.verticalScrollBar().setValue(200)
    settle()
    assert not first & set(shown(view))
    assert len(live_cell_widgets(view)) == len(shown(view))


def test_scrolling_through_many_cells_keeps_live_widgets_near_the_visible_count(grid, cells, settle):
    view = grid(cells.list(10_000), size=(700, 300))
    settle()
    bar = view.verticalScrollBar()
    for value in range(0, bar.maximum(), max(1, bar.maximum() // 40)):
        bar.setValue(value)
        settle()
    assert len(live_cell_widgets(view)) <= 2 * len(view._last_visible_indexes)


@pytest.mark.parametrize("nested", ["processEvents", "a modal loop"])
def test_factories_that_run_the_event_loop_fill_every_cell_in_view(grid, settle, nested):
    def make(i):
        def build():
            if nested == "processEvents":
                QApplication.processEvents()
            else:
                loop = QEventLoop()
                QTimer.singleShot(0, loop.quit)
                loop.exec()
            return QLabel(f"cell {i}")
        return build

    view = grid([make(i) for i in range(300)], size=(300, 300), columnCount=2)
    settle()
    view.verticalScrollBar().setValue(60)
    settle()
    in_view = cells_in_view(view)
    assert in_view[0] == (60, 0)
    assert shown(view) == {(row, column): f"cell {2 * row + column}" for row, column in in_view}


@pytest.mark.parametrize("rebuild", ["new value", "resize across a breakpoint"])
def test_a_factory_that_rebuilds_the_grid_leaves_no_cell_in_view_empty(grid, cells, settle, rebuild):
    state = State(cells.list(40))
    view = grid(state, size=(500, 300))
    settle()
    fired = []

    def rebuilding():
        if not fired:
            fired.append(True)
            if rebuild == "new value":
                state.value = cells.list(40, start=100)
            else:
                view.resize(700, 300)
        return QLabel("rebuilt")

    state.value = cells.list(3) + [rebuilding] + cells.list(36, start=3)
    settle()
    assert fired and view.model().columnCount() == (1 if rebuild == "new value" else 2)
    assert set(shown(view)) == set(cells_in_view(view))
    if rebuild == "new value":
        assert all(text == f"cell {100 + row}" for (row, _), text in shown(view).items())


def test_rows_that_a_later_geometry_update_moves_are_filled(grid, cells, settle):
    state = State(cells.list(201))
    view = grid(state, size=(1000, 450), columnCount=3, rowHeight=20)
    settle()
    bar = view.verticalScrollBar()
    for step in (lambda: bar.setValue(bar.maximum()), lambda: view.resize(240, 760),  # the scroll value clamps
                 lambda: setattr(state, "value", cells.list(345))):
        step()
        settle()
        assert set(shown(view)) == set(cells_in_view(view))
        assert len(live_cell_widgets(view)) == len(shown(view))


@pytest.mark.parametrize("scrolled", [False, True])
def test_placings_left_by_a_longer_list_are_dropped_silently(grid, cells, settle, capsys, scrolled):
    state = State(cells.list(40))
    view = grid(state, size=(400, 300), columnCount=2)
    if scrolled:
        settle()
        view.verticalScrollBar().setValue(view.verticalScrollBar().maximum())
    QApplication.processEvents()  # their timers fire: the placings wait in the loop
    state.value = cells.list(4, start=100)
    settle()
    assert capsys.readouterr().out == ""
    assert shown(view) == {(0, 0): "cell 100", (0, 1): "cell 101", (1, 0): "cell 102", (1, 1): "cell 103"}
    assert len(live_cell_widgets(view)) == 4


@pytest.mark.parametrize("holder", ["the grid", "its window", "its viewport"])
def test_a_factory_that_hands_back_the_grid_or_what_holds_it_gets_its_line(qtbot, cells, settle, capsys, holder):
    window = QWidget()
    qtbot.addWidget(window)
    state = State([])
    view = Marquen(state)
    QVBoxLayout(window).addWidget(view)
    window.resize(400, 300)
    window.show()
    settle()
    holders = {"the grid": view, "its window": window, "its viewport": view.viewport()}
    state.value = [lambda: holders[holder]] + cells.list(3)
    settle()
    lines = capsys.readouterr().out.splitlines()
    assert lines and set(lines) == {LINE + "cells must not include a widget that holds the grid"}
    assert shown(view) == {(1, 0): "cell 0", (2, 0): "cell 1", (3, 0): "cell 2"}
    assert view.parentWidget() is window and window.parentWidget() is None


def test_a_widget_that_came_to_hold_the_grid_before_its_placing_is_left_where_it_is(qtbot, settle):
    window = QWidget()
    qtbot.addWidget(window)
    view = Marquen(State([lambda: window, lambda: QLabel("placed")]))  # built while the grid is no one's child yet
    QVBoxLayout(window).addWidget(view)
    window.resize(400, 300)
    window.show()
    settle()
    assert window.parentWidget() is None and view.window() is window
    assert shown(view) == {(1, 0): "placed"}


def test_without_a_host_loop_the_grid_says_so_once_and_fills_once_there_is_one(grid, cells, qtbot, qapp, no_host_loop,
                                                                              capsys, recwarn):
    from velkin import host_loop

    view = grid(cells.list(300), size=(500, 300))
    bar = view.verticalScrollBar()
    for value in (0, 300, 0):  # several populations, many cells each
        bar.setValue(value)
        qtbot.wait(10)
    assert capsys.readouterr().out == ("Marquen: cell widgets are not placed without an asyncio event loop run by Qt; "
                                       "call velkin.host_loop.install(app) once the QApplication exists\n")
    assert view.isVisible() and shown(view) == {}
    assert not [w for w in recwarn if issubclass(w.category, DeprecationWarning)]

    host_loop.install(qapp)
    bar.setValue(bar.maximum())
    host_loop.settle()
    bar.setValue(0)  # cells built before, left unplaced, are built again
    host_loop.settle()
    assert set(shown(view)) == set(cells_in_view(view)) and capsys.readouterr().out == ""


class FailingSetter(WidgetSetter):
    """Its placing of the widget for (1, 0) fails."""

    async def run(self, marquen, index, widget):
        if (index.row(), index.column()) == (1, 0):
            raise RuntimeError("no room here")
        await super().run(marquen, index, widget)


class AwaitingSetter(WidgetSetter):
    """Its placings wait a loop turn, as a subclass's own coroutine may."""

    async def run(self, marquen, index, widget):
        await asyncio.sleep(0)
        await super().run(marquen, index, widget)


@pytest.mark.parametrize("kind", ["a placing fails", "placings await"])
def test_each_placing_runs_whatever_the_ones_before_it_do(qtbot, cells, settle, kind):
    reported = []
    loop = asyncio.get_event_loop()
    loop.set_exception_handler(lambda _, context: reported.append(context.get("exception")))
    try:
        views = [Marquen(State(cells.list(30))) for _ in range(2)]
        for view in views:
            qtbot.addWidget(view)
            view.worker = FailingSetter() if kind == "a placing fails" else AwaitingSetter()
            view.resize(500, 300)
            view.show()
        settle()
        gc.collect()  # a task's unretrieved error is reported when the task goes
    finally:
        loop.set_exception_handler(None)
    for view in views:
        expected = set(cells_in_view(view)) - ({(1, 0)} if kind == "a placing fails" else set())
        assert set(shown(view)) == expected
    if kind == "a placing fails":
        assert [str(e) for e in reported] == ["no room here", "no room here"]


def test_placings_left_on_a_loop_that_was_replaced_do_not_hold_up_later_ones(grid, cells, qapp, settle):
    from velkin import host_loop

    other = asyncio.new_event_loop()  # made current, never run
    asyncio.set_event_loop(other)
    try:
        view = grid(cells.list(300), size=(500, 300))
        QApplication.processEvents()  # the placings' timers fire: their task waits on `other`
        assert shown(view) == {}
        host_loop.install(qapp)
        view.verticalScrollBar().setValue(400)
        settle()
        assert set(shown(view)) == set(cells_in_view(view))
    finally:
        other.run_until_complete(asyncio.sleep(0))  # lets its waiting task end, with nothing left to place
        other.close()
        host_loop.install(qapp)
