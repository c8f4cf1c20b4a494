"""No handler or deferred work of a destroyed grid, or for a destroyed cell widget, runs; a cell widget's death
takes nothing with it."""
import gc

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent, Qt
from qtpy.QtWidgets import QApplication, QLabel, QPushButton

from velkin.hooks import State

from grid_helpers import shown


def destroy(widget):
    widget.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(widget)


@pytest.mark.parametrize("when", ["before the timers", "between timer and task"])
def test_a_grid_destroyed_with_placings_pending(grid, cells, settle, capsys, when):
    state = State(cells.list(50))
    view = grid(state, size=(500, 300))
    if when == "between timer and task":
        QCoreApplication.sendPostedEvents()
        QApplication.processEvents()
    destroy(view)
    calls = len(cells.calls)
    settle()
    state.value = cells.list(5)
    settle()
    gc.collect()
    assert len(cells.calls) == calls
    assert capsys.readouterr().err == ""


def test_a_cell_widget_destroyed_before_its_placing_is_not_placed(grid, settle):
    made = []

    def factory():
        made.append(QLabel("soon gone"))
        return made[-1]

    view = grid([factory, lambda: QLabel("kept")], size=(500, 300))
    QCoreApplication.sendPostedEvents()
    for widget in made:
        if shiboken6.isValid(widget):
            destroy(widget)
    settle()
    assert shown(view) == {(1, 0): "kept"}


def test_a_destroyed_grid_is_not_kept_alive_by_its_state(grid, cells, settle):
    import weakref

    from velkin.material.grid.marquen import Marquen

    state = State(cells.list(5))
    view = Marquen(state)
    settle()
    ref = weakref.ref(view)
    del view
    gc.collect()
    assert ref() is None
    state.value = cells.list(2)  # reaches nothing


def test_a_placing_whose_grid_died_after_the_timer_does_nothing(grid, cells, settle, monkeypatch):
    import asyncio

    scheduled = []
    monkeypatch.setattr(asyncio, "ensure_future", scheduled.append)
    view = grid(cells.list(5), size=(500, 300))
    QApplication.processEvents()
    assert scheduled and all(asyncio.iscoroutine(c) for c in scheduled)
    destroy(view)
    for coro in scheduled:
        with pytest.raises(StopIteration):
            coro.send(None)  # runs to its end without touching the dead view
    scheduled.clear()
    del view
    gc.collect()


def test_indexes_of_a_released_model_are_compared_never_read(grid, cells, settle, capsys):
    state = State(cells.list(20))
    view = grid(state, size=(500, 300))
    settle()
    stale = list(view._last_visible_indexes)
    state.value = cells.list(20, start=100)
    settle()  # the old model is deleted by now
    calls = len(cells.calls)
    view.setIndexWidgetSignal.emit(stale)
    for index in stale:
        view.removeIndexWidgetSignal.emit(index)
    settle()
    assert len(cells.calls) == calls and capsys.readouterr().out == ""
    assert shown(view)[(0, 0)] == "cell 100"


def card():
    """A cell that closes itself, and so deletes itself, when the user dismisses it."""
    button = QPushButton("dismiss")
    button.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
    button.clicked.connect(button.close)
    return button


@pytest.mark.parametrize("then", ["resize", "scroll", "new value"])
def test_a_cell_widget_that_closes_itself_takes_nothing_with_it(grid, settle, then):
    state = State([card] * 40)
    view = grid(state, size=(400, 300), columnCount=2)
    settle()
    dismissed = view.indexWidget(view.model().index(0, 0))
    dismissed.click()
    settle()
    assert not shiboken6.isValid(dismissed)
    if then == "resize":
        view.resize(420, 310)
    elif then == "scroll":
        view.verticalScrollBar().setValue(1)
    else:
        state.value = [card] * 4
    settle()
    view.resize(430, 320)
    settle()
    assert view.isVisible()


@pytest.fixture
def dismissible(grid, cells, settle):
    """A shown grid of 200 cells in two columns whose cell (0, 0) lost its widget; the factory calls so far."""

    def kill(widget):
        widget.deleteLater()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)

    state = State(cells.list(200))
    view = grid(state, size=(400, 300), columnCount=2)
    settle()
    kill(view.indexWidget(view.model().index(0, 0)))
    return view, state, len(cells.calls)


def test_a_cell_whose_widget_died_stays_empty_while_it_stays_in_view(dismissible, cells, settle):
    view, _, calls = dismissible
    view.resize(410, 310)  # same columns: the rows and their widgets stay
    view._setup_table_for_visible_indexes()
    settle()
    assert (0, 0) not in shown(view) and (0, 1) in shown(view)
    assert 0 not in cells.calls[calls:]


@pytest.mark.parametrize("how", ["scroll away and back", "rebuild"])
def test_a_cell_whose_widget_died_is_built_again_once_it_left_the_view_or_the_grid_rebuilt(dismissible, cells, settle,
                                                                                          how):
    view, state, calls = dismissible
    if how == "rebuild":
        state.value = cells.list(200, start=200)
    else:
        view.verticalScrollBar().setValue(100)
        settle()
        view.verticalScrollBar().setValue(0)
    settle()
    assert shown(view)[(0, 0)] == ("cell 200" if how == "rebuild" else "cell 0")
    assert len(shown(view)) == len(view._last_visible_indexes)


def test_a_widget_that_dies_before_its_placing_leaves_its_cell_empty_until_it_leaves_the_view(grid, cells, settle):
    made = []

    def factory():
        made.append(QLabel("soon gone"))
        return made[-1]

    state = State([factory] + cells.list(300))
    view = grid(state, size=(500, 300))
    QCoreApplication.sendPostedEvents()
    destroy(made[0])
    settle()
    view._setup_table_for_visible_indexes()
    settle()
    assert (0, 0) not in shown(view) and len(made) == 1
    view.verticalScrollBar().setValue(200)
    settle()
    view.verticalScrollBar().setValue(0)
    settle()
    assert shown(view)[(0, 0)] == "soon gone" and len(made) == 2


def test_one_widget_for_several_cells_shows_in_one_cell_and_takes_nothing_with_it(grid, cells, settle):
    shared = QLabel("shared")
    state = State([lambda: shared] * 6 + cells.list(100))
    view = grid(state, size=(400, 300), columnCount=2)
    settle()
    assert list(shown(view).values()).count("shared") == 1
    for step in (lambda: view.resize(410, 300), lambda: view.verticalScrollBar().setValue(20),
                 lambda: view.verticalScrollBar().setValue(0), lambda: view.resize(1000, 400),
                 lambda: setattr(state, "value", [lambda: shared] * 4 + cells.list(50)),
                 lambda: shiboken6.isValid(shared) and destroy(shared),
                 lambda: view.resize(420, 300), lambda: setattr(state, "value", cells.list(8))):
        step()
        settle()
    assert len(shown(view)) == 8
