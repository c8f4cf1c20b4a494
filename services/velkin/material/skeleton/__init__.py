"""A placeholder block shown where content has not arrived yet."""

from typing import Any

from qtpy.QtWidgets import QFrame, QWidget

from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text

__all__ = ["Skeleton"]


class Skeleton(QFrame):
    """A flat block in the theme's divider colour; ``variant`` "circular" rounds it fully."""

    def __init__(self, width: int | None = None, height: int | None = None, variant: str = "rectangular",
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__(parent)
        self._variant = variant
        if width is not None:
            self.setFixedWidth(width)
        if height is not None:
            self.setFixedHeight(height)
        useTheme().signal.changed.connect(self._set_stylesheet)
        self._set_stylesheet()

    def _set_stylesheet(self) -> None:
        radius = min(self.width(), self.height()) // 2 if self._variant == "circular" else 4
        set_style_text(self, f"Skeleton {{ background-color: {useTheme().palette.divider}; border-radius: {radius}px; }}")
