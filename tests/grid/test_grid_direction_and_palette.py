"""The grid fills right to left as it does left to right, and takes up a new application palette while it sits
in a window."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QApplication, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.button import Button
from velkin.material.grid.marquen import Marquen
from velkin.material.styles import useTheme

from grid_helpers import shown

RTL, LTR = Qt.LayoutDirection.RightToLeft, Qt.LayoutDirection.LeftToRight


@pytest.fixture
def directions():
    yield
    QApplication.setLayoutDirection(LTR)


def turn(where, view):
    if where == "application":
        QApplication.setLayoutDirection(RTL)
    else:
        view.setLayoutDirection(RTL)


@pytest.mark.parametrize("when", ["built", "live"])
@pytest.mark.parametrize("where", ["application", "grid"])
def test_right_to_left_the_grid_shows_the_same_cells_mirrored(grid, cells, settle, directions, where, when):
    left_to_right = grid(cells.list(30), size=(600, 400))
    settle()
    view = grid(cells.list(30))
    if when == "built":
        turn(where, view)
    view.resize(600, 400)
    view.show()
    settle()
    if when == "live":
        turn(where, view)
        settle()
    assert len(shown(left_to_right)) == 16  # eight rows of two
    assert shown(view) == shown(left_to_right)
    first, second = (view.indexWidget(view.model().index(0, column)) for column in (0, 1))
    assert view.viewport().width() - first.geometry().right() <= 2  # the first cell stands at the right edge
    assert second.geometry().right() < first.geometry().left()


def test_a_grid_in_a_window_takes_each_new_palette(qtbot, settle):
    window = QWidget()
    qtbot.addWidget(window)
    view = Marquen(State([lambda i=i: Button(text=f"cell {i}") for i in range(6)]))
    QVBoxLayout(window).addWidget(view)
    window.show()
    settle()
    for mode in ("dark", "light", "dark"):
        useTheme().set_mode(mode)
        settle()
        base = QApplication.palette().base().color()
        assert view.palette().base().color() == base
        assert view.viewport().palette().base().color() == base
        assert view.palette().text().color().alpha() == 0  # the fixed text still holds
