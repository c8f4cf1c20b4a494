"""Layout benchmarks: the responsive grid, measured side by side in one run.

1. Showing a grid of 100,000 cell descriptions (construct, size, show, and
   run the loop until the cells in view are placed) against the same steps
   written in Python (target <= 1.0; the milliseconds are printed too).
   At 10,000 cells, the same for showing, for each of 200 scroll steps from
   top to bottom (of labels, and of buttons, which Tab reaches) and for each
   of 24 resizes across 500-1300 pixels, every step settled before the next
   (target <= 1.0 each). Then a wheel over 10,000 cards, each a Button, an
   avatar group of four and three chips (what an application's card grid
   holds), per notch and with each notch's cells built and placed, against
   the Python grid of the same cards written in Python, and against the
   grid itself holding those Python cards (target <= 1.0 each; the Python
   grid keeps the plain order of its steps, sizing a row once its cells are
   built, so it builds and drops cells the grid no longer builds).
   The Python grid takes every step the grid must
   take: its fixed style sheet (which Qt then applies to every cell), the
   checks that keep a caller from breaking it (its props and its model's
   rows refused at construction, factory results that are no widgets
   reported), a placing per built cell one loop turn later, and the focus
   stops of each placed widget noted and threaded behind the view in
   reading order once a population's placings are done.
   Constructing a hidden grid of 100 cells, and a Stacked of three pages,
   against Python twins without the widgets' prop checks (target <= 1.0).
2. Factory calls per population: for showing, a resize that changes the
   column count, one that keeps it, and scrolling, the factory calls made
   divided by the cells in view (target <= 2.0).
3. 500 resizes leave resident memory within 10 MB of where it started.
4. Scrolling through 10,000 cells keeps the live cell widgets near the
   cells in view (target <= 1.5 times).
"""

import asyncio
import gc
import operator
import os
import sys
import time
import weakref

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import (QAbstractTableModel, QModelIndex, QObject, QPoint, QPointF, Qt, QTimer, Signal,  # noqa: E402
                         SIGNAL, SLOT)
from qtpy.QtGui import QWheelEvent  # noqa: E402
import shiboken6  # noqa: E402
from qtpy.QtWidgets import (QApplication, QFrame, QHBoxLayout, QHeaderView, QLabel, QPushButton,  # noqa: E402
                            QStackedWidget, QStyledItemDelegate, QTableView, QVBoxLayout, QWidget)

from velkin import host_loop  # noqa: E402
from velkin.hooks import State  # noqa: E402
from velkin.material.avatar import Avatar  # noqa: E402
from velkin.material.button import Button  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
from velkin.material.grid import Marquen  # noqa: E402
from velkin.material.tostrel import Tostrel  # noqa: E402
from velkin.material.stacked import Stacked  # noqa: E402

from bench_avatars import TwinAvatar, TwinTostrel  # noqa: E402
from bench_chip import PythonChip  # noqa: E402
from harness import construct_vs_twin, report, side_by_side  # noqa: E402

SIZE = (1000, 600)

# ---------------------------------------------------------------- the same steps in Python


class PyModel(QAbstractTableModel):
    def __init__(self, parent, data):
        if getattr(parent, "checks", True):
            if parent is not None and not isinstance(parent, QObject):
                raise TypeError("parent")
            if not isinstance(data, list):
                raise TypeError("data")
            for at, row in enumerate(data):
                if not isinstance(row, list):
                    raise TypeError(f"data row {at}")
        super().__init__(parent)
        self._data = data

    def rowCount(self, n=None):
        return len(self._data)

    def columnCount(self, n=None):
        return len(self._data[0]) if self._data else 0

    def data(self, index, role=Qt.ItemDataRole.DisplayRole):
        if not index.isValid():
            return None
        if role == Qt.ItemDataRole.DisplayRole or role == Qt.ItemDataRole.EditRole:
            try:
                return self._data[index.row()][index.column()]
            except Exception:
                return None
        return None


class PyDelegate(QStyledItemDelegate):
    def __init__(self, parent=None, model=None):
        super().__init__(parent)
        self._model = model

    def paint(self, painter, option, index):
        QStyledItemDelegate.paint(self, painter, option, index)


def holds(widget, of):
    up = of
    while up is not None:
        if up is widget:
            return True
        up = up.parentWidget()
    return False


def focus_stops_of(widget):
    stops, node = [], widget
    while True:
        if node.focusPolicy() != Qt.FocusPolicy.NoFocus:
            stops.append(node)
        node = node.nextInFocusChain()
        if not widget.isAncestorOf(node):
            return stops


def order_focus_stops(view):
    view._order_due = False
    if not view._stops:
        return
    viewport, policy = view.viewport(), view.focusPolicy()
    view.setFocusPolicy(Qt.FocusPolicy.TabFocus)
    try:
        previous = view
        for _, stops in sorted(view._stops.items()):
            for stop in stops:
                if (not shiboken6.isValid(stop) or stop.focusPolicy() == Qt.FocusPolicy.NoFocus
                        or not viewport.isAncestorOf(stop)):
                    continue
                if previous.nextInFocusChain() is not stop:
                    QWidget.setTabOrder(previous, stop)
                previous = stop
    finally:
        view.setFocusPolicy(policy)


def py_place_one(view, index, widget, built_for, current):
    key = (index.row(), index.column())
    if current:
        view._pending.discard(key)
    wanted = current and index in view._last_visible
    if not shiboken6.isValid(widget):
        if wanted:
            view._placed.add(key)
        return
    if view.indexWidget(index) is not None or not wanted:
        return
    viewport = view.viewport()
    if widget.parentWidget() is viewport or holds(widget, viewport):
        return
    view.setIndexWidget(index, widget)
    QObject.connect(widget, SIGNAL("destroyed(QObject*)"), view, SLOT("editorDestroyed(QObject*)"))
    view._placed.add(key)
    stops = focus_stops_of(widget)
    if stops:
        view._stops[key] = stops
        view._order_due = True


async def py_place(view, index, widget, built_for):
    if not shiboken6.isValid(view):
        return
    current = view._model_obj is built_for
    try:
        py_place_one(view, index, widget, built_for, current)
    finally:
        if current and view._order_due and not view._pending:
            order_focus_stops(view)


# The grid's fixed style sheet: Qt's style-sheet style then lays out, polishes
# and paints every cell, which is part of what showing and scrolling cost.
STYLE_SHEET = (
    "QTableView { padding: 0px; border: none; gridline-color: transparent; color: transparent; }\n"
    "QTableView::item { padding-left: 0px; padding-right: 0px; }\n"
    "QTableView::item:selected { background-color: transparent; color: transparent; }\n"
    "QTableView::section { background-color: transparent; text-align: left; }\n"
    "QTableView::horizontalHeader { background-color: transparent; }\n"
    "QTableView::section:horizontal { background-color: transparent; padding: 0px; "
    "border: 1px solid transparent !important; border-bottom: 1px solid transparent !important; }\n"
    "QTableView::section:vertical { border: 1px solid transparent; }\n"
    "QTableView .QScrollBar:horizontal { border: none; background: transparent; border-radius: 0px; }\n")


class PyGrid(QTableView):
    """The grid's steps in Python, with the same safety steps: a re-entered
    population folded into the running one, a bound on its rounds, indexes of
    released models compared and never read, no work for a deleted view."""

    setSignal = Signal(object)
    removeSignal = Signal(QModelIndex)
    checks = True  # the grid's own prop checks

    def __init__(self, state, rowHeight=50, sm=1, md=2, lg=3, xl=4):
        if self.checks:
            if not isinstance(state, State) or not isinstance(state.value, list):
                raise TypeError("model")
            if not 1 <= operator.index(rowHeight) <= 1048575:
                raise ValueError("rowHeight")
            for columns in (sm, md, lg, xl):
                if operator.index(columns) < 1:
                    raise ValueError("columns")
        super().__init__()
        self._rowHeight, self.sm, self.md, self.lg, self.xl = rowHeight, sm, md, lg, xl
        self.model_data, self._last_visible, self._scroll, self._delegates = [], [], None, []
        self._model_obj = None
        self._pending, self._placed = set(), set()
        self._stops, self._order_due = {}, False
        self.columns = sm
        self._state = state
        self._populating = self._again = False
        self.verticalHeader().hide()
        self.horizontalHeader().hide()
        self.setDragEnabled(False)
        self.setAcceptDrops(False)
        self.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        self.setTabKeyNavigation(False)
        self.setSelectionMode(QTableView.SelectionMode.NoSelection)
        self.setAutoScroll(False)
        state.valueChanged.connect(self.rebuild)
        self.setStyleSheet(STYLE_SHEET)
        self.setSignal.connect(self.build)
        self.removeSignal.connect(self.release)
        self.verticalScrollBar().valueChanged.connect(self.guard)
        self.horizontalScrollBar().valueChanged.connect(self.populate)
        self._rebuild(self.guard)

    def split(self):
        rows, row = [], []
        cells = self._state.value
        if not isinstance(cells, list):
            raise TypeError("model")
        for cell in cells:
            row.append(cell)
            if len(row) == self.columns:
                rows.append(row)
                row = []
        if row:
            rows.append(row)
        old, self._delegates = self._delegates, []
        for column in range(min(self.columns, len(rows[0]) if rows else 0)):
            d = PyDelegate(self, rows)
            self.setItemDelegateForColumn(column, d)
            self._delegates.append(d)
        for d in old:
            d.deleteLater()
        self.model_data = rows
        return rows

    def _rebuild(self, population):
        rows = self.split()
        old, self._model_obj = self._model_obj, PyModel(self, rows)
        self._pending, self._placed = set(), set()
        self._stops, self._order_due = {}, False
        self.setModel(self._model_obj)
        if old is not None:
            old.deleteLater()
        for column in range(min(self.columns, self._model_obj.columnCount())):
            self.horizontalHeader().setSectionResizeMode(column, QHeaderView.Stretch)
        population()
        self.viewport().update()

    def rebuild(self, data=None):
        if not isinstance(self._state.value, list):
            if data is not self._state:
                raise TypeError("model")
            return
        self._rebuild(self.populate)

    def follow_width(self):
        w = self.width()
        columns = self.sm if w < 600 else self.md if w < 960 else self.lg if w < 1280 else self.xl
        same = columns == self.columns
        self.columns = columns
        if not same:
            self.rebuild(self._state)
        return not same

    def resizeEvent(self, event):
        self.follow_width()
        super().resizeEvent(event)
        self.populate()
        for _ in range(8):
            if not self.follow_width():
                break

    def guard(self, *_):
        value = self.verticalScrollBar().value()
        if value == self._scroll:
            return
        self._scroll = value
        self.populate()

    def block(self, model):
        r = self.viewport().rect()
        top, bottom, left, right = self.rowAt(r.top()), self.rowAt(r.bottom()), self.columnAt(r.left()), self.columnAt(r.right())
        return (0 if top == -1 else top, model.rowCount() - 1 if bottom == -1 else bottom,
                0 if left == -1 else left, model.columnCount() - 1 if right == -1 else right)

    def populate(self, *_):
        if self._populating:
            self._again = True
            return
        self._populating, self._again = True, False
        try:
            self._populate()
        finally:
            self._populating = False

    def _populate(self):
        before = list(self._last_visible)
        handled, seen, model, visible, cells = set(), set(), None, [], set()
        self.updateGeometries()
        for _ in range(100):
            now = self.model()
            if not now:
                return
            if now is not model:
                handled, seen, model = set(), set(), now
            b = self.block(model)
            handled = {(r, c) for r, c in handled if b[0] <= r <= b[1] and b[2] <= c <= b[3]}
            visible = [model.index(r, c) for r in range(b[0], b[1] + 1) for c in range(b[2], b[3] + 1)]
            fresh = [i for i in visible if (i.row(), i.column()) not in handled]
            self._last_visible = visible
            self.setSignal.emit(fresh)
            cells = {(r, c) for r in range(b[0], b[1] + 1) for c in range(b[2], b[3] + 1)}
            handled |= cells
            seen |= cells
            self.updateGeometries()
            again, self._again = self._again, False
            if not again and self.model() is model and self.block(model) == b:
                break
        released = set()
        for old in before:
            if old not in visible:
                self.removeSignal.emit(old)
                if model.index(old.row(), old.column()) == old:
                    released.add((old.row(), old.column()))
        for r, c in seen - cells - released:
            self.removeSignal.emit(model.index(r, c))
        if model is self._model_obj:
            self._placed = {(r, c) for r, c in self._placed if (r, c) in cells}
            if self._stops:
                self._stops = {key: stops for key, stops in self._stops.items() if key in cells}

    def keyPressEvent(self, event):
        event.ignore()

    def release(self, index):
        w = self.indexWidget(index)
        if w:
            w.deleteLater()
            self.setIndexWidget(index, None)

    def build(self, indexes):
        rows = []
        for index in indexes:
            try:
                key = (index.row(), index.column())
                if self.indexWidget(index) is not None or key in self._pending or key in self._placed:
                    continue
                model = self._model_obj
                if model is None or not shiboken6.isValid(model) or model.index(*key) != index:
                    continue  # an index of a released model
                if index.parent().isValid():
                    continue
                if index.row() not in rows:
                    rows.append(index.row())
                row = self.model_data[index.row()]
                description = row[index.column()] if index.column() < len(row) else None
                if callable(description):
                    widget = description()
                elif isinstance(description, dict):
                    widget = description["component"](**description["renderProps"])
                else:
                    widget = None
                if self._model_obj is not model:
                    continue
                if widget is not None and isinstance(widget, QWidget):
                    if holds(widget, self.viewport()):
                        raise ValueError("cells must not include a widget that holds the grid")

                    # The timer has no context object, since PySide keeps the callable of a single shot whose
                    # context is deleted first, and all it holds: it always fires, and holds the view weakly.
                    def handler(view=weakref.ref(self), index=index, widget=widget, model=model):
                        grid = view()
                        if grid is not None and shiboken6.isValid(grid) and grid._model_obj is model:
                            asyncio.ensure_future(py_place(grid, index, widget, model))

                    QTimer.singleShot(0, handler)
                    self._pending.add(key)
                elif widget is not None and widget:
                    raise TypeError("a cell's factory must return a QWidget or None")
                for row in rows:
                    self.setRowHeight(row, self._rowHeight)
            except Exception as e:
                print("Error in _set_index_widget: " + str(e))


class TwinGrid(PyGrid):
    """The grid as a Python developer would write it: the same steps, without the grid's prop checks."""

    checks = False


class TwinStacked(QStackedWidget):
    """A stacked container written in Python: its props kept, its pages added, the first shown.

    Like a natural Python container it also sets the index it was given when that is 0, the page that adding
    the pages has made current already; Stacked does not ask Qt to set what it already holds."""

    def __init__(self, id=None, key=None, index=0, stackingMode=None, children=None):
        super().__init__()
        self._index, self._stackingMode, self._children = index, stackingMode, children
        self.layout().setContentsMargins(0, 0, 0, 0)
        for page in children or []:
            self.addWidget(page)
        if children:
            self.setCurrentWidget(children[0])
        if stackingMode:
            self.layout().setStackingMode(stackingMode)
        if index is not None:
            self.setCurrentIndex(index)


def pages():
    return [QLabel("Home"), QLabel("Files"), QLabel("Settings")]


# ---------------------------------------------------------------- measuring


def figure(title, value, target, unit=""):
    verdict = "ok" if value <= target else "OVER TARGET"
    print(f"{title}: {value:9.2f}{unit}  (target <= {target}{unit})  {verdict}")
    return value <= target


def dispose(view):
    view.close()
    view.deleteLater()
    host_loop.settle()


def show_grid(cls, descriptions, **props):
    view = cls(State(descriptions), **props)
    view.resize(*SIZE)
    view.show()
    host_loop.settle()
    return view


def bench_show(rounds=12):
    descriptions = [{"component": QLabel, "renderProps": {"text": f"card {i}"}} for i in range(100_000)]
    for cls in (Marquen, PyGrid):  # warm both paths
        dispose(show_grid(cls, descriptions))
    return report("show a grid of 100,000 cells / same steps in Python",
                  *side_by_side(lambda: show_grid(Marquen, descriptions), lambda: show_grid(PyGrid, descriptions),
                                rounds, after=dispose), target=1.0)


def cards(n):
    return [{"component": QLabel, "renderProps": {"text": f"card {i}"}} for i in range(n)]


def bench_show_10k(rounds=15):
    descriptions = cards(10_000)
    for cls in (Marquen, PyGrid):
        dispose(show_grid(cls, descriptions))
    return report("show a grid of 10,000 cells / same steps in Python",
                  *side_by_side(lambda: show_grid(Marquen, descriptions), lambda: show_grid(PyGrid, descriptions),
                                rounds, after=dispose, alternate=True), target=1.0)


def per_step(cls, descriptions, steps_of, **props):
    """Seconds per step of a shown grid, each step settled before the next; set-up and clean-up untimed."""
    view = show_grid(cls, descriptions, **props)
    steps = steps_of(view)
    gc.collect()
    start = time.perf_counter()
    for step in steps:
        step()
        host_loop.settle(quiet_turns=1)
    seconds = (time.perf_counter() - start) / len(steps)
    dispose(view)
    return seconds


def scroll_steps(view, count=200):
    bar = view.verticalScrollBar()
    return [lambda value=round(i * bar.maximum() / count): bar.setValue(value) for i in range(1, count + 1)]


def resize_steps(view, count=24):
    return [lambda width=500 + round(i * 800 / (count - 1)): view.resize(width, SIZE[1]) for i in range(count)]


def buttons(n):
    return [{"component": QPushButton, "renderProps": {"text": f"card {i}"}} for i in range(n)]


def bench_steps(title, steps_of, rounds, make=cards, twin_make=None, twin_grid=PyGrid, **props):
    descriptions = make(10_000)
    twin_descriptions = descriptions if twin_make is None else twin_make(10_000)
    per_step(Marquen, descriptions, steps_of, **props)  # warm both paths
    per_step(twin_grid, twin_descriptions, steps_of, **props)
    return report(title, *side_by_side(lambda: per_step(Marquen, descriptions, steps_of, **props),
                                       lambda: per_step(twin_grid, twin_descriptions, steps_of, **props),
                                       rounds, alternate=True, self_timed=True), target=1.0)


def wheel_steps(view, count=60):
    """One wheel notch down per step, as a mouse wheel sends it to the grid."""
    viewport = view.viewport()
    centre = QPointF(viewport.width() / 2, viewport.height() / 2)

    def notch():
        event = QWheelEvent(centre, viewport.mapToGlobal(centre), QPoint(0, 0), QPoint(0, -120),
                            Qt.MouseButton.NoButton, Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase,
                            False)
        QApplication.sendEvent(viewport, event)

    return [notch] * count


def card_maker(button, group, avatar, chip):
    """Cell factories of cards: a Button, a group of four avatars and a row of three chips."""
    def card(i):
        def build():
            frame = QFrame()
            column = QVBoxLayout(frame)
            column.addWidget(button(text=f"Open {i}"))
            column.addWidget(group(children=[avatar(text=f"member {i}.{k}") for k in range(4)]))
            row = QHBoxLayout()
            column.addLayout(row)
            for k in range(3):
                row.addWidget(chip(label=f"tag {k}", color="primary", variant="outlined", size="small", key=k,
                                   onDelete=on_delete))
            return frame
        return build

    return lambda n: [card(i) for i in range(n)]


def on_delete(key):
    pass


our_cards = card_maker(Button, Tostrel, Avatar, Chip)
twin_cards = card_maker(Button, TwinTostrel, TwinAvatar, PythonChip)
CARD_ROW = 150


def counting(n):
    calls = []

    def factory(i):
        def build():
            calls.append(i)
            return QLabel(str(i))
        return build

    return calls, [factory(i) for i in range(n)]


def bench_factory_calls():
    calls, descriptions = counting(10_000)
    view = Marquen(State(descriptions))
    worst = 0.0

    def step(action):
        nonlocal worst
        before = len(calls)
        action()
        host_loop.settle()
        worst = max(worst, (len(calls) - before) / max(1, len(view._last_visible_indexes)))

    step(lambda: (view.resize(*SIZE), view.show()))
    step(lambda: view.resize(1400, 600))  # another column count
    step(lambda: view.resize(1450, 700))  # the same count
    bar = view.verticalScrollBar()
    for value in range(0, bar.maximum(), max(1, bar.maximum() // 50)):
        step(lambda value=value: bar.setValue(value))
    dispose(view)
    return figure("factory calls per population / cells in view", worst, 2.0, "x")


def rss_mb():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20


def bench_resizes():
    _, descriptions = counting(10_000)
    view = Marquen(State(descriptions))
    view.show()
    widths = [500, 700, 1000, 1300, 1350, 720, 980]
    for w in widths * 3:  # warm: every column count once
        view.resize(w, 500)
        host_loop.settle()
    gc.collect()
    start = rss_mb()
    for i in range(500):
        view.resize(widths[i % len(widths)], 480 + i % 40)
        host_loop.settle(quiet_turns=1)
    gc.collect()
    host_loop.settle()
    grown = rss_mb() - start
    dispose(view)
    return figure("500 resizes: resident memory growth", grown, 10.0, " MB")


def bench_scrolling():
    _, descriptions = counting(10_000)
    view = Marquen(State(descriptions))
    view.resize(*SIZE)
    view.show()
    host_loop.settle()
    bar = view.verticalScrollBar()
    worst = 0.0
    for value in range(0, bar.maximum() + 1, max(1, bar.maximum() // 200)):
        bar.setValue(value)
        host_loop.settle(quiet_turns=1)
        live = sum(1 for w in view.viewport().children() if isinstance(w, QLabel))
        worst = max(worst, live / max(1, len(view._last_visible_indexes)))
    dispose(view)
    return figure("scrolling 10,000 cells: live cell widgets / cells in view", worst, 1.5, "x")


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    app.setQuitOnLastWindowClosed(False)
    host_loop.install(app)
    cells = State(cards(100))
    ok = construct_vs_twin("construct Marquen (100 cells, hidden) / Python twin", lambda: Marquen(cells),
                           lambda: TwinGrid(cells), settle=host_loop.settle)
    ok &= construct_vs_twin("construct Stacked (three pages) / Python twin", lambda: Stacked(children=pages()),
                            lambda: TwinStacked(children=pages()))
    ok &= bench_show()
    ok &= bench_show_10k()
    ok &= bench_steps("scroll 10,000 cells, per step / same steps in Python", scroll_steps, rounds=7)
    ok &= bench_steps("resize 10,000 cells, per step / same steps in Python", resize_steps, rounds=11)
    ok &= bench_steps("scroll 10,000 buttons, per step / same steps in Python", scroll_steps, rounds=7, make=buttons)
    ok &= bench_steps("wheel over 10,000 cards, per notch / Python grid of Python-twin cards", wheel_steps, rounds=7,
                      make=our_cards, twin_make=twin_cards, rowHeight=CARD_ROW)
    ok &= bench_steps("wheel over 10,000 cards, per notch / the same grid of Python-twin cards", wheel_steps,
                      rounds=7, make=our_cards, twin_make=twin_cards, twin_grid=Marquen, rowHeight=CARD_ROW)
    ok &= bench_factory_calls()
    ok &= bench_resizes()
    ok &= bench_scrolling()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
