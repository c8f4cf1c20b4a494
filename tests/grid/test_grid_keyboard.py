"""The keyboard in a grid: Tab goes through the cells in view in reading order and leaves; the view itself never
takes the focus, marks no cell and passes the keys its cells pass on."""
import pytest
from qtpy.QtCore import QPoint, Qt
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QLineEdit, QPushButton, QSpinBox, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen

from grid_helpers import cells_in_view


def button(i):
    def make():
        b = QPushButton(f"c{i}")
        b.setObjectName(f"c{i}")
        return b

    return make


def card(i):
    """A card that takes no focus itself: a title, an editor and a spin box (a compound of its own)."""

    def make():
        c = QWidget()
        c.setObjectName(f"k{i}")
        row = QHBoxLayout(c)
        row.addWidget(QLabel(f"card {i}"))
        for name, cls in (("edit", QLineEdit), ("spin", QSpinBox)):
            w = cls()
            w.setObjectName(f"k{i}.{name}")
            row.addWidget(w)
        return c

    return make


def label(i):
    return lambda: QLabel(f"l{i}")


class Window(QWidget):
    """A "before" button, the grid and an "after" button; records the keys that reach it."""

    def __init__(self, state, **props):
        super().__init__()
        self.keys = []
        layout = QVBoxLayout(self)
        self.before, self.after = QPushButton("before"), QPushButton("after")
        self.before.setObjectName("before")
        self.after.setObjectName("after")
        self.grid = Marquen(state, **props)
        for w in (self.before, self.grid, self.after):
            layout.addWidget(w)

    def keyPressEvent(self, event):
        self.keys.append(event.key())


@pytest.fixture
def window(qtbot, settle):
    def make(descriptions, size=(500, 400), **props):
        w = Window(State(descriptions), **props)
        qtbot.addWidget(w)
        w.resize(*size)
        with qtbot.waitExposed(w):
            w.show()
        w.activateWindow()
        settle()
        return w

    return make


def names(widgets):
    return [w.objectName() for w in widgets]


def walk(start, key, presses, settle):
    """The focus widget after each of `presses` presses of `key`, starting from `start`."""
    start.setFocus(Qt.FocusReason.OtherFocusReason)
    seen = []
    for _ in range(presses):
        QTest.keyClick(QApplication.focusWidget(), key)
        settle()
        seen.append(QApplication.focusWidget())
    return seen


def expected_stops(grid):
    """The widgets that Tab should reach in the cells in view, in reading order."""
    model, stops = grid.model(), []
    for row, column in cells_in_view(grid):
        widget = grid.indexWidget(model.index(row, column))
        if widget is None:
            continue
        for w in [widget] + widget.findChildren(QWidget):
            if w.focusPolicy() & Qt.FocusPolicy.TabFocus and w.focusProxy() is None and w.isVisible():
                stops.append(w)
    return stops


def assert_round_trip(w, settle):
    stops = expected_stops(w.grid)
    assert stops, "the grid shows nothing to reach"
    forward = walk(w.before, Qt.Key.Key_Tab, len(stops) + 1, settle)
    assert names(forward) == names(stops) + ["after"]
    back = walk(w.after, Qt.Key.Key_Backtab, len(stops) + 1, settle)
    assert names(back) == names(stops[::-1]) + ["before"]
    assert not w.grid.hasFocus() and not w.grid.viewport().hasFocus()


@pytest.mark.parametrize("make, columns", [(button, 3), (card, 2)])
def test_tab_goes_through_the_cells_in_reading_order_and_leaves(window, settle, make, columns):
    w = window([make(i) for i in range(6)], columnCount=columns)
    assert_round_trip(w, settle)


def test_a_grid_whose_cells_take_no_focus_is_passed_over(window, settle):
    w = window([label(i) for i in range(6)], columnCount=3)
    assert names(walk(w.before, Qt.Key.Key_Tab, 1, settle)) == ["after"]
    assert names(walk(w.after, Qt.Key.Key_Backtab, 1, settle)) == ["before"]


@pytest.mark.parametrize("change", ["scroll down", "scroll back up", "resize", "new value"])
def test_the_order_holds_after_the_grid_changes(window, settle, change):
    # Scrolling back up places the rows above last; a resize and a new value place every cell anew.
    # The width decides the columns here: one below 600 pixels, two from there.
    w = window([button(i) for i in range(48)], sm=3, md=4)
    bar = w.grid.verticalScrollBar()
    if change == "scroll down":
        bar.setValue(bar.maximum() // 2)
    elif change == "scroll back up":
        bar.setValue(bar.maximum() // 2)
        settle()
        bar.setValue(bar.maximum() // 2 - 120)
    elif change == "resize":
        w.resize(700, 420)
    else:
        w.grid._model.value = [button(i) for i in range(100, 130)]
    settle()
    assert w.grid.columnsToShow == (4 if change == "resize" else 3)
    assert_round_trip(w, settle)


def test_no_cell_is_marked_current_or_selected(window, settle):
    # Labels draw no background: whatever the view painted behind them would show.
    w = window([label(i) for i in range(6)], columnCount=3)
    grid = w.grid
    before = grid.viewport().grab().toImage()
    target = grid.visualRect(grid.model().index(0, 1)).center()
    QTest.mouseClick(grid.viewport(), Qt.MouseButton.LeftButton, pos=target)
    for key in (Qt.Key.Key_Down, Qt.Key.Key_Right, Qt.Key.Key_Space):
        QTest.keyClick(grid, key)
    settle()
    assert grid.viewport().grab().toImage() == before
    assert not grid.hasFocus() and not grid.selectionModel().hasSelection()


def test_the_keys_a_cell_passes_on_reach_the_grids_parent(window, settle):
    w = window([button(i) for i in range(6)], columnCount=3)
    first = w.grid.indexWidget(w.grid.model().index(0, 0))
    first.setFocus()
    keys = [Qt.Key.Key_PageDown, Qt.Key.Key_End, Qt.Key.Key_A, Qt.Key.Key_Escape]
    for key in keys:
        QTest.keyClick(first, key)
    settle()
    assert QApplication.focusWidget() is first and w.grid.verticalScrollBar().value() == 0
    assert w.keys == keys


def test_a_click_on_the_grid_gives_it_no_focus(window, settle):
    w = window([label(i) for i in range(6)], columnCount=3)
    w.after.setFocus()
    QTest.mouseClick(w.grid.viewport(), Qt.MouseButton.LeftButton, pos=QPoint(5, 5))
    settle()
    assert QApplication.focusWidget() is w.after
