"""Round button showing one icon."""

from collections.abc import Callable
from typing import Any

from qtpy.QtCore import QSize, Qt, Slot
from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QPushButton, QWidget

from velkin.material.py_iconify import Iconify
from velkin.material.styles import useTheme

from ._style import SIZES, VARIANTS, Size, Variant, button_qss, check_choice

__all__ = ["IconButton"]


class IconButton(QPushButton):
    """A circular button with an icon; restyles (and recolours an ``Iconify``) on theme change.

    ``icon`` is an ``Iconify``, a ``QIcon`` or a resource/file path.
    ``onClick``, when given, is called with no arguments on each click.
    """

    def __init__(self, *, icon: Iconify | QIcon | str | None = None, size: Size = "medium", variant: Variant = "text",
                 color: str = "standard", disabled: bool = False, onClick: Callable[[], Any] | None = None,
                 parent: QWidget | None = None) -> None:
        super().__init__(parent)
        check_choice("size", size, SIZES)
        check_choice("variant", variant, VARIANTS)
        if not (icon is None or isinstance(icon, (Iconify, QIcon, str))):
            raise TypeError(f"icon must be an Iconify, a QIcon or a path, got {type(icon).__name__}")
        if onClick is not None and not callable(onClick):
            raise TypeError(f"onClick must be callable, got {type(onClick).__name__}")
        self._size = size
        self._variant = variant
        self._color = color
        self._icon_source = QIcon(icon) if isinstance(icon, str) else icon
        self._on_click = onClick
        height, _, _, icon_size = SIZES[size]
        self.setFixedSize(height, height)
        self.setIconSize(QSize(icon_size, icon_size))
        self.setEnabled(not disabled)
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        if onClick is not None:
            self.clicked.connect(self._emit_on_click)
        useTheme().signal.changed.connect(self._apply_style)
        self._apply_style()

    @Slot()
    def _emit_on_click(self):
        self._on_click()

    @Slot()
    def _apply_style(self):
        height, font_size, _, _ = SIZES[self._size]
        qss, foreground = button_qss(
            useTheme().palette,
            variant=self._variant,
            color=self._color,
            selected=False,
            radius=height // 2,
            font_size=font_size,
            padding=0,
        )
        self.setStyleSheet(qss)
        source = self._icon_source
        if isinstance(source, Iconify):
            self.setIcon(source.qicon(source.color or foreground))
        elif source is not None:
            self.setIcon(source)
