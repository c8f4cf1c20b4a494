"""A checkbox that reports user changes through ``onChange``."""

from collections.abc import Callable
from typing import Any

from qtpy.QtCore import QPointF, QRectF, Qt
from qtpy.QtGui import QColor, QPainter, QPainterPath, QPaintEvent, QPen
from qtpy.QtWidgets import QCheckBox, QStyle, QStyleOptionButton, QWidget

from velkin.material._form_props import require_callback, require_flag, require_type
from velkin.material.focus_ring import draw_focus_ring, shows_keyboard_focus
from velkin.material.styles import useTheme
from velkin.material.styles.app_palette import mix
from velkin.material.styles.create_theme.components.defaults import filled_text_color
from velkin.material.styles.style_text import set_style_text
from velkin.qss_name import QSS_CHECKBOX

__all__ = ["Checkbox"]

_MODULE = "velkin.material.checkbox"
_NO_VALUE = object()

# The tick, as points of the indicator's box scaled to 0..1.
_TICK = ((0.25, 0.52), (0.43, 0.70), (0.76, 0.33))

# Room around the indicator for the keyboard focus ring, so the ring never
# covers the box's own border; the ring's corners follow the box's.
_RING_GAP = 3
_RING_RADIUS = 3 + _RING_GAP


class Checkbox(QCheckBox):
    """A checkbox without text (``FormControlLabel`` gives it one).

    After each change the user makes it calls ``onChange`` with one argument:
    the pair ``(value, checked)`` when built with ``value``, else ``checked``.
    ``set_checked`` changes what it shows without calling ``onChange``.
    Checked, it shows a tick on a box in the theme's primary colour. Space
    toggles it; focus that comes by keyboard shows the package's focus ring
    around the box. It is named by a label whose buddy it is.
    """

    def __init__(self, value: Any = _NO_VALUE, checked: bool = False, onChange: Callable[[Any], Any] | None = None,
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        require_flag(_MODULE, "checked", checked)
        require_callback(_MODULE, "onChange", onChange)
        require_type(_MODULE, "parent", parent, QWidget, "QWidget | None")
        super().__init__(parent)
        self.setObjectName(QSS_CHECKBOX)
        self._paired = value is not _NO_VALUE
        self._value = value if self._paired else None
        self._onChange = onChange
        self.setChecked(bool(checked))
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        self.clicked.connect(self._report)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def set_checked(self, checked: bool) -> None:
        self.setChecked(bool(checked))

    def _report(self, checked):
        if self._onChange is not None:
            self._onChange((self._value, checked) if self._paired else checked)

    def _restyle(self):
        palette = useTheme().palette
        paper = palette.background.paper
        primary = palette.primary
        muted = mix(palette.text.primary, paper, 0.26).name()
        restyled = set_style_text(
            self,
            f"#{QSS_CHECKBOX} {{ spacing: 0px; padding: {_RING_GAP}px; }}"
            f" #{QSS_CHECKBOX}::indicator {{ width: 16px; height: 16px; border: 2px solid {palette.grey._500};"
            f" border-radius: 3px; background: transparent; }}"
            f" #{QSS_CHECKBOX}::indicator:hover {{ border-color: {primary.main};"
            f" background: {mix(primary.main, paper, 0.12).name()}; }}"
            f" #{QSS_CHECKBOX}::indicator:checked {{ border-color: {primary.main}; background: {primary.main}; }}"
            f" #{QSS_CHECKBOX}::indicator:checked:hover {{ border-color: {primary.dark}; background: {primary.dark}; }}"
            f" #{QSS_CHECKBOX}::indicator:disabled {{ border-color: {muted}; background: transparent; }}"
            f" #{QSS_CHECKBOX}::indicator:checked:disabled {{ border-color: {muted}; background: {muted}; }}"
        )
        if not restyled:
            self.update()  # the tick and the focus ring take the theme's colours

    def _indicator(self) -> QRectF:
        option = QStyleOptionButton()
        self.initStyleOption(option)
        return QRectF(self.style().subElementRect(QStyle.SubElement.SE_CheckBoxIndicator, option, self))

    def paintEvent(self, event: QPaintEvent) -> None:
        super().paintEvent(event)
        if self.isChecked():
            self._paint_tick()
        if shows_keyboard_focus(self):
            painter = QPainter(self)
            try:
                ring = self._indicator().adjusted(-_RING_GAP, -_RING_GAP, _RING_GAP, _RING_GAP)
                draw_focus_ring(painter, ring, radius=_RING_RADIUS)
            finally:
                painter.end()

    def _paint_tick(self) -> None:
        box = self._indicator()
        palette = useTheme().palette
        if self.isEnabled():
            colour = QColor(filled_text_color(palette))
        else:
            colour = mix(palette.text.primary, palette.background.paper, 0.5)
        tick = QPainterPath(QPointF(box.x() + _TICK[0][0] * box.width(), box.y() + _TICK[0][1] * box.height()))
        for x, y in _TICK[1:]:
            tick.lineTo(box.x() + x * box.width(), box.y() + y * box.height())
        painter = QPainter(self)
        painter.setRenderHint(QPainter.RenderHint.Antialiasing)
        pen = QPen(colour, max(1.5, box.width() / 9))
        pen.setCapStyle(Qt.PenCapStyle.RoundCap)
        pen.setJoinStyle(Qt.PenJoinStyle.RoundJoin)
        painter.setPen(pen)
        painter.drawPath(tick)
        painter.end()
