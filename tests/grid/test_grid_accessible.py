"""For assistive technology the grid is a plain container: the widgets of the cells in view, read in reading
order also after scrolling back up, and no table cells (Qt's table interface would list a focusable, selectable
cell per position, leave the widgets out and warn "Fix my children")."""
import pytest
from qtpy.QtGui import QAccessible
from qtpy.QtWidgets import QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen

from grid_helpers import cells_in_view

NAME = QAccessible.Text.Name


def button(i):
    return lambda: QPushButton(f"c{i}")


def tree(face):
    """Every interface under `face` that is not hidden, depth first."""
    out = []
    for i in range(face.childCount()):
        child = face.child(i)
        if child is not None and not child.state().invisible:
            out.append(child)
            out.extend(tree(child))
    return out


@pytest.mark.parametrize("scroll", [None, "down", "back up"])
def test_the_cells_widgets_are_read_in_reading_order(qtbot, settle, qtlog, listening, scroll):
    window = QWidget()
    qtbot.addWidget(window)
    grid = Marquen(State([button(i) for i in range(48)]), columnCount=3, rowHeight=40)
    QVBoxLayout(window).addWidget(grid)
    window.resize(400, 300)
    with qtbot.waitExposed(window):
        window.show()
    settle()
    bar = grid.verticalScrollBar()
    if scroll:
        bar.setValue(bar.maximum() // 2)
        settle()
    if scroll == "back up":
        bar.setValue(bar.maximum() // 2 - 160)
        settle()
    face = QAccessible.queryAccessibleInterface(grid)
    assert face.role() == QAccessible.Role.Client
    under = tree(face)
    buttons = [f.text(NAME) for f in under if f.role() == QAccessible.Role.Button]
    model = grid.model()
    expected = [grid.indexWidget(model.index(r, c)).text() for r, c in cells_in_view(grid)]
    assert buttons == expected and len(expected) >= 6
    assert not [f for f in under if f.role() in (QAccessible.Role.Cell, QAccessible.Role.Table)]
    cell = QAccessible.queryAccessibleInterface(grid.indexWidget(model.index(*cells_in_view(grid)[0])))
    viewport = cell.parent()
    assert viewport.indexOfChild(cell) >= 0 and face.indexOfChild(viewport) >= 0
    assert viewport.parent().object() is grid
    assert not [r for r in qtlog.records if "Fix my children" in r.message]
