"""The focus ring: shown on keyboard focus only, inside the control, in theme colours, in both modes."""

import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

from velkin.material.focus_ring import paint_focus_ring
from velkin.material.styles import useTheme


class PythonFocusButton(QPushButton):
    def paintEvent(self, event):
        super().paintEvent(event)
        paint_focus_ring(self)


@pytest.fixture(params=["c++", "python"])
def row(request, qtbot, probe):
    """A shown window: a plain button, then a control with the ring."""
    cls = probe.FocusButton if request.param == "c++" else PythonFocusButton
    window = QWidget()
    before, control = QPushButton("before"), cls("ring")
    layout = QHBoxLayout(window)
    layout.addWidget(before)
    layout.addWidget(control)
    qtbot.addWidget(window)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    before.setFocus()
    yield before, control
    useTheme().set_mode("light")


def contrast(a, b):
    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_tab_shows_the_ring_and_a_click_does_not(qtbot, row, mode, keyboard_mark):
    before, control = row
    useTheme().set_mode(mode)
    hint = control.sizeHint()
    at_rest = control.grab().toImage()
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert control.hasFocus()
    focused = control.grab().toImage()
    assert focused != at_rest
    primary = QColor(useTheme().palette.primary.main)
    edge = focused.pixelColor(control.width() // 2, 1)
    assert edge == primary
    assert contrast(edge, QColor(useTheme().palette.background.paper)) >= 3
    assert control.sizeHint() == hint
    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    qtbot.mouseClick(control, Qt.MouseButton.LeftButton)
    assert control.hasFocus()
    assert (control.grab().toImage() == at_rest) is not keyboard_mark(control)


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("fill, on_its_own", [
    ("primary", True),      # primary on primary: the fill's own text colour, a line of the fill inside
    ("#212121", False),     # primary reads on near-black in both modes: the theme's ring
    ("not a colour", False),
])
def test_a_ring_on_a_fill_reads_on_it(probe, mode, fill, on_its_own):
    useTheme().set_mode(mode)
    palette = useTheme().palette
    fill = palette.primary.main if fill == "primary" else fill
    band, line = probe.ring_colours_on(palette, fill, "#ABCDEF")
    assert (band, line) == (("#ABCDEF", fill) if on_its_own else (palette.primary.main, palette.background.paper))
    useTheme().set_mode("light")
