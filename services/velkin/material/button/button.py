"""Text button in the theme's colours."""

from typing import Any

from qtpy.QtCore import QSize, Qt, Slot
from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QPushButton, QWidget

from velkin.material.styles import useTheme

from ._style import SIZES, VARIANTS, Size, Variant, button_qss, check_choice

__all__ = ["Button"]


class Button(QPushButton):
    """A push button styled by ``variant`` and ``color``; restyles on theme change.

    ``color`` is one of "standard", "primary", "secondary", "info", "success",
    "warning", "error", "inherit"; any other colour gets the "standard" look.
    ``sx`` is a style map laid over the button's own style.
    """

    def __init__(self, *, text: str = "", size: Size = "medium", variant: Variant = "text", color: str = "standard",
                 sx: dict[str, Any] | str | None = None, disabled: bool = False, selected: bool = False,
                 startIcon: QIcon | None = None, parent: QWidget | None = None) -> None:
        super().__init__(parent)
        check_choice("size", size, SIZES)
        check_choice("variant", variant, VARIANTS)
        self._size = size
        self._variant = variant
        self._color = color
        self._sx = sx
        self._selected = bool(selected)
        height, _, _, icon_size = SIZES[size]
        self.setText(text)
        if startIcon is not None:
            self.setIcon(startIcon)
            self.setIconSize(QSize(icon_size, icon_size))
        if not text:
            self.setFixedWidth(height)
        self.setFixedHeight(height)
        self.setEnabled(not disabled)
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        useTheme().signal.changed.connect(self._apply_style)
        self._apply_style()

    def is_selected(self) -> bool:
        return self._selected

    def set_selected(self, flag: bool) -> None:
        flag = bool(flag)
        if flag != self._selected:
            self._selected = flag
            self._apply_style()

    @Slot()
    def _apply_style(self):
        _, font_size, padding, _ = SIZES[self._size]
        qss, _ = button_qss(
            useTheme().palette,
            variant=self._variant,
            color=self._color,
            selected=self._selected,
            radius=4,
            font_size=font_size,
            padding=f"0px {padding}px" if self.text() else 0,
            sx=self._sx,
        )
        self.setStyleSheet(qss)
