"""Every slider by keyboard: a focus ring on Tab only, Qt's keys, focus that leaves, a name and a slider role."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible, QColor
from qtpy.QtWidgets import QHBoxLayout, QLabel, QPushButton, QSlider, QStyle, QStyleOptionSlider, QWidget

from velkin.material.styles import useTheme
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider

KINDS = ["painted", "clickable", "hollow"]


def build(kind):
    if kind == "painted":
        return Slider(Qt.Orientation.Horizontal)
    if kind == "clickable":
        return ClickableSlider(Qt.Orientation.Horizontal)
    control = QSlider(Qt.Orientation.Horizontal)
    control.hollow_style = HollowHandleStyle()  # kept alive with the slider
    control.setStyle(control.hollow_style)
    control.setFixedHeight(28)
    return control


@pytest.fixture
def row(qtbot):
    """A shown window: a button, the slider (range 0..100 at 30), a button."""
    windows = []

    def make(kind):
        window = QWidget()
        windows.append(window)
        before, control, after = QPushButton("before"), build(kind), QPushButton("after")
        control.setRange(0, 100)
        control.setValue(30)
        layout = QHBoxLayout(window)
        for w in (before, control, after):
            layout.addWidget(w)
        qtbot.addWidget(window)
        window.resize(320, 40)
        with qtbot.waitExposed(window):
            window.show()
        window.activateWindow()
        qtbot.waitUntil(window.isActiveWindow)
        before.setFocus()
        return before, control, after

    return make


def ring_point(kind, control):
    """A point on the focus ring's primary band: at the handle's left edge, or at the control's top edge."""
    if kind == "painted":
        handle = control.handle.geometry()
        return handle.x() + 1, handle.y() + handle.height() // 2
    if kind == "hollow":
        handle = control.style().subControlRect(QStyle.ComplexControl.CC_Slider, QStyleOptionSlider(),
                                                QStyle.SubControl.SC_SliderHandle, control)
        return handle.x() + 1, handle.y() + handle.height() // 2
    return control.width() // 2, 1


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("kind", KINDS)
def test_tab_shows_the_ring_and_a_click_does_not(qtbot, row, contrast, kind, mode, keyboard_mark):
    useTheme().set_mode(mode)
    before, control, _ = row(kind)
    hint, geometry = control.sizeHint(), control.geometry()
    at_rest = control.grab().toImage()
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert control.hasFocus()
    focused = control.grab().toImage()
    assert focused != at_rest
    palette = useTheme().palette
    x, y = ring_point(kind, control)
    assert focused.pixelColor(x, y) == QColor(palette.primary.main)
    assert at_rest.pixelColor(x, y) != QColor(palette.primary.main)
    assert contrast(focused.pixelColor(x, y), QColor(palette.background.paper)) >= 3
    assert (control.sizeHint(), control.geometry()) == (hint, geometry)

    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    qtbot.mouseClick(control, Qt.MouseButton.LeftButton, pos=control.rect().bottomRight())
    assert control.hasFocus()
    x, y = ring_point(kind, control)
    assert (control.grab().toImage().pixelColor(x, y) == QColor(palette.primary.main)) is keyboard_mark(control)


@pytest.mark.parametrize("kind", KINDS)
def test_keys_move_the_value_as_qt_does_and_tab_leaves(qtbot, row, kind):
    before, control, after = row(kind)
    control.setPageStep(10)
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert control.hasFocus()
    moves = [(Qt.Key.Key_Right, 31), (Qt.Key.Key_Up, 32), (Qt.Key.Key_Left, 31), (Qt.Key.Key_PageUp, 41),
             (Qt.Key.Key_PageDown, 31), (Qt.Key.Key_End, 100), (Qt.Key.Key_Home, 0)]
    for key, value in moves:
        qtbot.keyClick(control, key)
        assert control.value() == value, key
    if kind == "painted":
        qtbot.keyClick(control, Qt.Key.Key_End)
        assert control.handle.x() == control.grooveLength
    qtbot.keyClick(control, Qt.Key.Key_Tab)
    assert after.hasFocus()
    qtbot.keyClick(after, Qt.Key.Key_Backtab)
    qtbot.keyClick(control, Qt.Key.Key_Backtab)
    assert before.hasFocus()


def accessible_name(widget):
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name)


@pytest.mark.parametrize("kind", KINDS)
def test_a_slider_is_named_by_its_caller_or_its_label(qtbot, row, kind):
    _, control, _ = row(kind)
    interface = QAccessible.queryAccessibleInterface(control)
    assert interface.role() == QAccessible.Role.Slider
    assert accessible_name(control) == ""  # no invented name
    label = QLabel("&Volume", control.parentWidget())
    label.setBuddy(control)
    assert accessible_name(control) == "Volume"
    control.setAccessibleName("Music volume")
    assert accessible_name(control) == "Music volume"
