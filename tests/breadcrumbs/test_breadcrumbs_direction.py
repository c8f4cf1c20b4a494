"""Right to left the path reads the other way: an icon separator is shown mirrored, whether the row was built
so or turned later, and a new icon from the separator's State points the same way. (Qt mirrors a text
separator such as ">" itself.)"""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor, QIcon, QPixmap
from qtpy.QtWidgets import QApplication, QLabel

from velkin.hooks import State
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.material.py_tool_button import PyToolButton

RTL, LTR = Qt.LayoutDirection.RightToLeft, Qt.LayoutDirection.LeftToRight


def half_filled(colour):
    """A 12 px icon painted on its left half only."""
    pixmap = QPixmap(12, 12)
    pixmap.fill(Qt.GlobalColor.transparent)
    image = pixmap.toImage()
    for x in range(6):
        for y in range(12):
            image.setPixelColor(x, y, QColor(colour))
    return QIcon(QPixmap.fromImage(image))


def painted_sides(row):
    """For each separator of the painted row, which half of its icon is painted: "left" or "right"."""
    row.grab()
    sides = []
    for button in row.findChildren(PyToolButton):
        image = button.icon().pixmap(12, 12).toImage()
        left, right = image.pixelColor(2, 6).alpha(), image.pixelColor(9, 6).alpha()
        sides.append("left" if left and not right else "right" if right and not left else "both or none")
    return sides


@pytest.fixture
def crumbs(qtbot):
    def make(**props):
        row = Breadcrumbs(children=[QLabel("Home"), QLabel("Docs"), QLabel("Page")], **props)
        qtbot.addWidget(row)
        return row

    yield make
    QApplication.setLayoutDirection(LTR)


@pytest.mark.parametrize("turned", ["built", "live"])
def test_right_to_left_an_icon_separator_is_mirrored(crumbs, turned):
    icon = half_filled("#ff0000")
    if turned == "built":
        QApplication.setLayoutDirection(RTL)
    row = crumbs(separator=icon)
    QApplication.setLayoutDirection(RTL)
    assert painted_sides(row) == ["right", "right"]
    QApplication.setLayoutDirection(LTR)
    assert painted_sides(row) == ["left", "left"]


def test_a_new_icon_from_the_separators_state_points_the_way_the_row_reads(crumbs, qtbot):
    separator = State(half_filled("#ff0000"))
    row = crumbs(separator=separator)
    row.setLayoutDirection(RTL)
    separator.set_value(half_filled("#0000ff"))
    assert painted_sides(row) == ["right", "right"]
    assert row.findChildren(PyToolButton)[0].icon().pixmap(12, 12).toImage().pixelColor(9, 6) == QColor("#0000ff")
