"""One page of a ``Tabs`` widget."""

from collections.abc import Callable
from typing import Any, Literal

from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QVBoxLayout, QWidget

__all__ = ["Tab"]


class Tab(QWidget):
    """A page with the label, icon and key its tab shows.

    ``label`` is a text or translation key ("" for an icon-only tab);
    ``icon`` a ``QIcon``, a widget, or a callable returning one; ``iconPosition``
    one of "top", "bottom", "start", "end"; ``key`` any value that identifies the
    page.  ``children`` (a widget or a list of widgets) fill the page.

    ``_init_ui`` runs each time the page becomes current, so it only adds
    what is not there yet.
    """

    def __init__(self, label: str | Callable[[], str] = "",
                 icon: QIcon | QWidget | Callable[[], QIcon | QWidget] | None = None,
                 iconPosition: Literal["top", "bottom", "start", "end"] = "top", key: Any = None,
                 children: QWidget | list[QWidget] | None = None, parent: QWidget | None = None) -> None:
        super().__init__(parent)
        self._label = label
        self._icon = icon
        self._iconPosition = iconPosition
        self._key = key
        self._children = children

    def _init_ui(self):
        layout = self.layout()
        if layout is None:
            layout = QVBoxLayout(self)
        children = self._children
        if isinstance(children, QWidget):
            children = [children]
        for child in children if isinstance(children, (list, tuple)) else ():
            if isinstance(child, QWidget) and layout.indexOf(child) < 0:
                layout.addWidget(child)
