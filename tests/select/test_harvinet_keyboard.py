"""The multi-value input by keyboard: Tab moves on, the hosted controls come in row order, the border shows focus."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QApplication, QHBoxLayout, QPushButton, QVBoxLayout, QWidget

from velkin.material.chip import Chip
from velkin.material.select.harvinet import Harvinet
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme


def presses(qtbot, count, key=Qt.Key.Key_Tab):
    seen = []
    for _ in range(count):
        qtbot.keyClick(QApplication.focusWidget(), key)
        seen.append(QApplication.focusWidget())
    return seen


def contrast(a, b):
    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def test_tab_and_shift_tab_move_on_and_type_nothing(qtbot, window, make_input):
    w = make_input()
    before, after = window(w)
    assert presses(qtbot, 1) == [w]
    qtbot.keyClicks(w, "ab")
    assert presses(qtbot, 1) == [after]
    assert presses(qtbot, 2, Qt.Key.Key_Backtab) == [w, before]
    assert w.toPlainText() == "ab"


def chips_input():
    return Harvinet(children=[Chip("Qt", onDelete=print), QPushButton("plain"), Chip("C++", onDelete=print), HSpacer()])


def in_a_box_added_later(window):
    # Built alone, put in a container, and the container into the window afterwards.
    w = chips_input()
    box = QWidget()
    QHBoxLayout(box).addWidget(w)
    return w, window(box)


def nested_in_a_window_of_its_own(window):
    # Its parent is a window of its own until that parent joins the real one.
    w = chips_input()
    box = QWidget()
    QVBoxLayout(box).addWidget(w)
    box.show()
    return w, window(box)


@pytest.mark.parametrize("place", [lambda window: (w := chips_input(), window(w)), in_a_box_added_later,
                                   nested_in_a_window_of_its_own], ids=["direct", "in a box", "box shown first"])
def test_hosted_controls_come_in_row_order_then_the_text(qtbot, window, place):
    w, (before, after) = place(window)
    first, plain, second = (w.layout().itemAt(i).widget() for i in range(3))
    row = [first._btn_delete_icon, plain, second._btn_delete_icon]
    assert presses(qtbot, 5) == [*row, w, after]
    assert presses(qtbot, 5, Qt.Key.Key_Backtab) == [w, *reversed(row), before]


def test_a_deleted_chip_takes_no_other_widget_s_wrapper_along(qtbot, window):
    # Ordering the chain must not tie what follows a hosted widget to it: the scroll bar the caller holds of a
    # view placed after the input outlives the chip.
    import shiboken6
    from qtpy.QtCore import QCoreApplication, QEvent
    from qtpy.QtWidgets import QListWidget

    chip = Chip("Qt", onDelete=print)
    w = Harvinet(children=[chip])
    listing = QListWidget()
    listing.addItems([str(i) for i in range(100)])
    window(w, listing)
    bar = listing.verticalScrollBar()
    w.hide()
    w.show()  # the input orders the chain again when shown
    chip.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
    assert shiboken6.isValid(bar)
    bar.setValue(3)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_keyboard_focus_colours_the_border_and_moves_nothing(qtbot, window, mode):
    useTheme().set_mode(mode)
    w = Harvinet(children=[Chip("Qt"), HSpacer()])
    before, _ = window(w)
    palette = useTheme().palette
    geometry, viewport, hint = w.geometry(), w.viewport().geometry(), w.sizeHint()
    at_rest = w.grab().toImage()
    left_edge = (0, w.height() // 2)
    assert at_rest.pixelColor(*left_edge) == QColor(palette.divider)
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert w.hasFocus()
    focused = w.grab().toImage()
    edge = focused.pixelColor(*left_edge)
    assert edge == QColor(palette.primary.main)
    assert contrast(edge, QColor(palette.background.paper)) >= 3
    assert (w.geometry(), w.viewport().geometry(), w.sizeHint()) == (geometry, viewport, hint)
