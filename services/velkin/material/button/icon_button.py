"""Round button showing one icon."""

from collections.abc import Callable
from typing import Any

from qtpy.QtCore import QSize, Qt, Slot
from qtpy.QtGui import QIcon, QPaintEvent
from qtpy.QtWidgets import QPushButton, QWidget

from velkin.material.focus_ring import paint_focus_ring
from velkin.material.py_iconify import Iconify
from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text

from ._style import SIZES, VARIANTS, Size, Variant, check_callback, check_choice, check_type, themed_button_qss

__all__ = ["IconButton"]


class IconButton(QPushButton):
    """A circular button with an icon; restyles (and recolours an ``Iconify``) on theme change.

    Props, by name only:
        icon (Iconify, QIcon, a resource or file path, or None).
        size ("small", "medium" or "large", default "medium").
        variant ("text", "outlined", "contained" or "soft", default "text"):
            in "soft" the disc behind the icon shows under the pointer and
            while pressed.
        color (str, default "standard"): as ``Button``'s.
        disabled (bool, default False).
        onClick (callable or None): called with no arguments on each click.
        parent (QWidget or None).
    A value of another type, or a size or variant not listed, is refused with
    a ``TypeError`` or ``ValueError`` that names the prop.

    ``setIcon`` takes the same kinds of icon as ``icon`` and keeps the new
    one through theme changes.

    An icon-only control needs a name: give it ``setAccessibleName`` and
    ``setToolTip``. Focused from the keyboard, it shows the package's focus
    ring.
    """

    def __init__(self, *, icon: Iconify | QIcon | str | None = None, size: Size = "medium", variant: Variant = "text",
                 color: str = "standard", disabled: bool = False, onClick: Callable[[], Any] | None = None,
                 parent: QWidget | None = None) -> None:
        check_type("icon", icon, (Iconify, QIcon, str, type(None)), "Iconify | QIcon | str | None")
        check_choice("size", size, SIZES)
        check_choice("variant", variant, VARIANTS)
        check_type("color", color, str, "str")
        check_type("disabled", disabled, bool, "bool")
        check_callback("onClick", onClick)
        check_type("parent", parent, (QWidget, type(None)), "QWidget | None")
        super().__init__(parent)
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

    def setIcon(self, icon: Iconify | QIcon | str | None) -> None:  # type: ignore[override]
        check_type("icon", icon, (Iconify, QIcon, str, type(None)), "Iconify | QIcon | str | None")
        self._icon_source = QIcon(icon) if isinstance(icon, str) else icon
        self._apply_style()

    def paintEvent(self, event: QPaintEvent) -> None:
        super().paintEvent(event)
        if self.hasFocus():
            paint_focus_ring(self, radius=min(self.width(), self.height()) / 2)

    @Slot()
    def _emit_on_click(self):
        self._on_click()

    @Slot()
    def _apply_style(self):
        height, font_size, _, _ = SIZES[self._size]
        qss, foreground = themed_button_qss(
            useTheme().palette,
            variant=self._variant,
            color=self._color,
            selected=False,
            radius=height // 2,
            font_size=font_size,
            padding=0,
            icon_only=True,
        )
        restyled = set_style_text(self, qss)
        source = self._icon_source
        if isinstance(source, Iconify):
            source = source.qicon(source.color or foreground)
        if source is None:
            source = QIcon()
        if source.cacheKey() != self.icon().cacheKey():
            QPushButton.setIcon(self, source)
        elif not restyled:
            self.update()  # the focus ring takes the theme's colours
