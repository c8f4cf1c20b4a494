"""The keyboard focus indicator that every control of the package shows.

A control shows it while it holds focus that came from the keyboard: Qt marks
the window with ``WA_KeyboardFocusChange`` when Tab, Backtab or a shortcut
moves focus and clears the mark on a mouse press, so a control clicked into
shows nothing. The ring is drawn inside the control's rect after the control
has painted itself, so showing it never moves the layout: a band of the
theme's primary colour along the edge and a thin line of its paper colour
inside it, so that it reads against the surroundings and on a control filled
with the primary colour alike.

A control paints it at the end of its ``paintEvent``::

    def paintEvent(self, event):
        super().paintEvent(event)
        paint_focus_ring(self, radius=4)
"""

from qtpy.QtCore import QRect, QRectF, Qt
from qtpy.QtGui import QColor, QPainter, QPen
from qtpy.QtWidgets import QWidget

from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.palette import Palette

__all__ = ["FOCUS_RING_WIDTH", "shows_keyboard_focus", "draw_focus_ring", "paint_focus_ring"]

FOCUS_RING_WIDTH: float = 2.0
"""Width of the primary band, in pixels; the paper line inside it is 1 px."""


def shows_keyboard_focus(widget: QWidget) -> bool:
    """True while ``widget`` has focus and the last focus move in its window came from the keyboard."""
    if not QWidget.hasFocus(widget):
        return False
    return QWidget.window(widget).testAttribute(Qt.WidgetAttribute.WA_KeyboardFocusChange)


def draw_focus_ring(painter: QPainter, rect: QRect | QRectF, palette: Palette | None = None,
                    radius: float = 4.0) -> None:
    """Draws the ring along ``rect`` with an active ``painter``, whatever the focus.

    ``palette`` is a theme palette (the shared theme's by default); ``radius``
    is the corner radius of the control's shape at its edge.
    """
    palette = useTheme().palette if palette is None else palette
    area = QRectF(rect)
    half = FOCUS_RING_WIDTH / 2
    inner = FOCUS_RING_WIDTH + 0.5
    painter.save()
    try:
        painter.setRenderHint(QPainter.RenderHint.Antialiasing, True)
        painter.setBrush(Qt.BrushStyle.NoBrush)
        painter.setPen(QPen(QColor(palette.primary.main), FOCUS_RING_WIDTH))
        painter.drawRoundedRect(area.adjusted(half, half, -half, -half), radius, radius)
        inner_radius = max(0.0, radius - FOCUS_RING_WIDTH)
        painter.setPen(QPen(QColor(palette.background.paper), 1.0))
        painter.drawRoundedRect(area.adjusted(inner, inner, -inner, -inner), inner_radius, inner_radius)
    finally:
        painter.restore()


def paint_focus_ring(widget: QWidget, palette: Palette | None = None, radius: float = 4.0) -> None:
    """Paints the ring on ``widget``, along its whole rect, when it shows keyboard focus.

    Call it at the end of the widget's ``paintEvent``, after its own painting.
    """
    if not shows_keyboard_focus(widget):
        return
    painter = QPainter(widget)
    try:
        draw_focus_ring(painter, widget.rect(), palette, radius)
    finally:
        painter.end()
