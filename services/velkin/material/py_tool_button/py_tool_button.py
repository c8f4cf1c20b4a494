"""A flat tool button showing a text or an icon."""

from typing import Any

from qtpy.QtCore import QSize, Qt
from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QToolButton, QWidget

from velkin.hooks import State

__all__ = ["PyToolButton"]


class PyToolButton(QToolButton):
    """Shows ``icon``: a ``QIcon``, or a text (">") drawn in ``fillColor``; a ``State`` shows its value.

    ``size`` is the icon size (a ``QSize``).
    """

    def __init__(self, icon: QIcon | str | State[Any] | None = None, size: QSize | None = None,
                 fillColor: str | None = None, parent: QWidget | None = None) -> None:
        super().__init__(parent)
        self.setAutoRaise(True)
        self.setToolButtonStyle(Qt.ToolButtonStyle.ToolButtonIconOnly)
        if isinstance(size, QSize):
            self.setIconSize(size)
        self._fill = fillColor
        if isinstance(icon, State):
            icon.valueChanged.connect(self._show)
            icon = icon.value
        self._show(icon)

    def _show(self, icon: object) -> None:
        if isinstance(icon, QIcon):
            self.setToolButtonStyle(Qt.ToolButtonStyle.ToolButtonIconOnly)
            self.setIcon(icon)
            self.setText("")
        else:
            self.setToolButtonStyle(Qt.ToolButtonStyle.ToolButtonTextOnly)
            self.setIcon(QIcon())
            self.setText("" if icon is None else str(icon))
        color = f"color: {self._fill};" if self._fill else ""
        self.setStyleSheet(f"QToolButton {{ border: none; background: transparent; padding: 0px; {color} }}")
