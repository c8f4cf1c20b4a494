"""No handler or deferred work of a destroyed grid, or for a destroyed cell widget, runs."""
import gc

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QApplication, QLabel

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


def test_a_placing_whose_grid_died_after_the_timer_does_nothing(grid, cells, qapp, monkeypatch):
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
