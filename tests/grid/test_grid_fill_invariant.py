"""Driven as an app drives it, the grid keeps every cell in view filled and survives its cells' deaths.

Random sequences of scrolls, resizes, new State values and cell deaths, over
cells whose factories run nested event loops, rebuild the grid or resize it,
close themselves, share one widget, hand back the grid, fail or build
nothing. After each step has settled, every cell in view whose factory builds
a widget shows that very widget, a cell whose widget died while in view stays
empty, and no widget lingers outside the cells in view.
"""
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QEventLoop, QPoint, QPointF, Qt, QTimer
from qtpy.QtGui import QWheelEvent
from qtpy.QtWidgets import QApplication, QLabel, QPushButton, QWidget

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen

from grid_helpers import cells_in_view, from_the_loop, settled_faults

WIDTHS = [300, 599, 600, 700, 959, 1000, 1300, 1400]
HEIGHTS = [200, 300, 450, 760]
FILLING = {"label", "events", "modal", "card", "rebuild", "resize"}
LINES = {"Error in _set_index_widget: " + text
         for text in ("broken", "cells must not include a widget that holds the grid")}


class Cell:
    """A cell description: a factory of one kind whose widget is named after the cell."""

    count = 0

    def __init__(self, world, kind, arg=None):
        Cell.count += 1
        self.world, self.kind, self.arg, self.name, self.fired = world, kind, arg, f"cell {Cell.count}", False

    def __call__(self):
        world, kind = self.world, self.kind
        if kind == "events":
            QApplication.processEvents()
        elif kind == "modal":  # what a modal dialog does to the caller
            loop = QEventLoop()
            QTimer.singleShot(0, loop.quit)
            loop.exec()
        elif kind == "broken":
            raise RuntimeError("broken")
        elif kind == "nothing":
            return None
        elif kind == "shared":
            return world.shared
        elif kind == "holder":
            return [world.view, world.window, world.view.viewport()][self.arg] if world.ready else None
        elif kind in ("rebuild", "resize") and not self.fired and world.ready:
            self.fired = True
            if kind == "rebuild":
                world.state.value = world.cells(["label"] * self.arg)
            else:
                world.view.resize(self.arg, world.view.height())
        widget = QPushButton() if kind == "card" else QLabel()
        if kind == "card":
            widget.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
            widget.clicked.connect(widget.close)
        widget.setObjectName(self.name)
        return widget


class World:
    def __init__(self):
        self.window = QWidget()
        self.shared = QLabel("shared")
        self.ready = False
        self.dismissed = []  # (model, cell) of each widget killed while in view

    def cells(self, specs):
        return [Cell(self, *spec) if isinstance(spec, tuple) else Cell(self, spec) for spec in specs]


cell = st.one_of(
    st.sampled_from(["label"] * 8 + ["events", "modal", "card", "card", "broken", "nothing", "shared"]),
    st.tuples(st.just("holder"), st.integers(0, 2)),
    st.tuples(st.just("rebuild"), st.integers(0, 60)),
    st.tuples(st.just("resize"), st.sampled_from(WIDTHS)),
)
# Cells of every kind, then enough plain ones for the list to run well past the view.
cell_list = st.builds(lambda cells, more: cells + ["label"] * more, st.lists(cell, max_size=40), st.integers(0, 250))
step = st.one_of(
    st.tuples(st.just("scroll"), st.floats(0, 1)),
    st.tuples(st.just("wheel"), st.sampled_from([-360, -120, 120, 360])),
    st.tuples(st.just("bottom")),
    st.tuples(st.just("resize"), st.sampled_from(WIDTHS), st.sampled_from(HEIGHTS)),
    st.tuples(st.just("value"), cell_list),
    st.tuples(st.just("kill"), st.integers(0, 999), st.sampled_from(["delete", "deleteLater", "close"])),
)


def wheel(view, dy):
    pos = QPointF(view.viewport().rect().center())
    event = QWheelEvent(pos, QPointF(view.viewport().mapToGlobal(pos.toPoint())), QPoint(0, 0), QPoint(0, dy),
                        Qt.MouseButton.NoButton, Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase, False)
    QApplication.sendEvent(view.viewport(), event)


def kill(world, pick, how):
    view, model = world.view, world.view.model()
    live = [(c, view.indexWidget(model.index(*c))) for c in cells_in_view(view)] if model else []
    live = [(c, w) for c, w in live if w is not None and w is not world.shared]
    if not live:
        return
    cell, widget = live[pick % len(live)]
    world.dismissed.append((model, cell))
    if how == "delete":
        shiboken6.delete(widget)
    elif how == "close" and isinstance(widget, QPushButton):
        widget.click()  # a card that closes itself
    else:
        widget.deleteLater()


def act(world, move):
    view, bar = world.view, world.view.verticalScrollBar()
    kind = move[0]
    if kind == "scroll":
        bar.setValue(round(move[1] * bar.maximum()))
    elif kind == "wheel":
        wheel(view, move[1])
    elif kind == "bottom":
        view.scrollToBottom()
    elif kind == "resize":
        view.resize(move[1], move[2])
    elif kind == "value":
        world.state.value = world.cells(move[1])
    else:
        kill(world, move[1], move[2])


def columns_for(view):
    if view._columnCount:
        return view._columnCount
    width = view.width()
    return view.sm if width < 600 else view.md if width < 960 else view.lg if width < 1280 else view.xl


def faults(world):
    view, cells = world.view, world.state.value
    model = view.model()
    shown_now = set(cells_in_view(view))
    world.dismissed = [(m, c) for m, c in world.dismissed if m is model and c in shown_now]
    columns = columns_for(view)
    found = [] if view.model_data == [cells[i:i + columns] for i in range(0, len(cells), columns)] else ["rows"]
    return found + settled_faults(view, lambda d: isinstance(d, Cell) and d.kind in FILLING,
                                  {c for _, c in world.dismissed})


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(cells=cell_list, columnCount=st.sampled_from([None, None, 2, 3]), rowHeight=st.sampled_from([20, 50]),
       size=st.tuples(st.sampled_from(WIDTHS), st.sampled_from(HEIGHTS)), moves=st.lists(step, max_size=12))
def test_every_cell_in_view_ends_up_filled(qtbot, settle, capsys, cells, columnCount, rowHeight, size, moves):
    capsys.readouterr()
    world = World()
    qtbot.addWidget(world.window)
    world.state = State(world.cells(cells))

    def build():
        world.view = Marquen(world.state, columnCount=columnCount, rowHeight=rowHeight)
        world.view.setParent(world.window)
        world.view.resize(*size)
        world.window.show()

    with qtbot.capture_exceptions() as raised:
        from_the_loop(settle, build)
        world.ready = True
        assert faults(world) == [], "after showing"
        for number, move in enumerate(moves):
            from_the_loop(settle, lambda: act(world, move))
            assert faults(world) == [], f"after move {number}: {move}"
    assert not raised, raised
    assert set(capsys.readouterr().out.splitlines()) <= LINES
