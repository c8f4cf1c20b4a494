"""Text button in the theme's colours."""

from typing import Any

from qtpy.QtCore import QSize, Qt, Slot
from qtpy.QtGui import QIcon, QPaintEvent, QPixmap
from qtpy.QtWidgets import QPushButton, QWidget

# Qt's largest widget size, what a width left free is bounded by.
QWIDGETSIZE_MAX = (1 << 24) - 1

from velkin.material.focus_ring import paint_focus_ring
from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text

from ._style import SIZES, VARIANTS, Size, Variant, check_choice, check_type, corner_radius, themed_button_qss

__all__ = ["Button"]


class Button(QPushButton):
    """A push button styled by ``variant`` and ``color``; restyles on theme change.

    Props, by name only:
        text (str, default ""): the label; without one the button is square, and ``setText`` with
            a text gives it its natural width again (an empty text makes it square).
        size ("small", "medium" or "large", default "medium").
        variant ("text", "outlined", "contained" or "soft", default "text").
        color (str, default "standard"): "standard", "primary", "secondary",
            "info", "success", "warning", "error" or "inherit"; any other text
            gets the "standard" look.
        sx (dict or None): a style map laid over the button's own style.
        disabled, selected (bool, default False).
        startIcon (QIcon, QPixmap or None): an icon before the text.
        parent (QWidget or None).
    A value of another type, or a size or variant not listed, is refused with
    a ``TypeError`` or ``ValueError`` that names the prop.

    Focused from the keyboard, it shows the package's focus ring.
    """

    def __init__(self, *, text: str = "", size: Size = "medium", variant: Variant = "text", color: str = "standard",
                 sx: dict[str, Any] | None = None, disabled: bool = False, selected: bool = False,
                 startIcon: QIcon | QPixmap | None = None, parent: QWidget | None = None) -> None:
        check_type("text", text, str, "str")
        check_choice("size", size, SIZES)
        check_choice("variant", variant, VARIANTS)
        check_type("color", color, str, "str")
        check_type("sx", sx, (dict, type(None)), "dict | None")
        check_type("disabled", disabled, bool, "bool")
        check_type("selected", selected, bool, "bool")
        check_type("startIcon", startIcon, (QIcon, QPixmap, type(None)), "QIcon | QPixmap | None")
        check_type("parent", parent, (QWidget, type(None)), "QWidget | None")
        super().__init__(parent)
        self._size = size
        self._variant = variant
        self._color = color
        self._sx = sx
        self._selected = selected
        height, _, _, icon_size = SIZES[size]
        self._square = False
        QPushButton.setText(self, text)
        if startIcon is not None:
            self.setIcon(startIcon)
            self.setIconSize(QSize(icon_size, icon_size))
        self._fit_width()
        self.setFixedHeight(height)
        self.setEnabled(not disabled)
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        useTheme().signal.changed.connect(self._apply_style)
        self._apply_style()

    def setText(self, text: str) -> None:
        """Sets the label; a button given its first text (``retranslateUi`` fills texts late) takes its natural
        width and padding, and one whose text is emptied becomes square again."""
        QPushButton.setText(self, text)
        if self._fit_width():
            self._apply_style()  # the padding follows whether there is a text

    def _fit_width(self) -> bool:
        """Without a text the button is a square of its height; with one, as wide as it needs. True when that
        changed."""
        square = not self.text()
        if square == self._square:
            return False
        self._square = square
        if square:
            self.setFixedWidth(SIZES[self._size][0])
        else:
            self.setMinimumWidth(0)
            self.setMaximumWidth(QWIDGETSIZE_MAX)
        return True

    def is_selected(self) -> bool:
        return self._selected

    def set_selected(self, flag: bool) -> None:
        flag = bool(flag)
        if flag != self._selected:
            self._selected = flag
            self._apply_style()

    def paintEvent(self, event: QPaintEvent) -> None:
        super().paintEvent(event)
        if self.hasFocus():
            paint_focus_ring(self, radius=corner_radius(self._sx, self.size(), 4))

    @Slot()
    def _apply_style(self):
        _, font_size, padding, _ = SIZES[self._size]
        qss, _ = themed_button_qss(
            useTheme().palette,
            variant=self._variant,
            color=self._color,
            selected=self._selected,
            radius=4,
            font_size=font_size,
            padding=f"0px {padding}px" if self.text() else 0,
            sx=self._sx,
        )
        if not set_style_text(self, qss):
            self.update()  # the focus ring takes the theme's colours
