"""One page of a ``Tabs`` widget."""

from collections.abc import Callable
from typing import Any, Literal

from qtpy.QtGui import QIcon
from qtpy.QtWidgets import QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material._form_props import invalid_type, invalid_value, require_type

__all__ = ["Tab"]

_MODULE = "velkin.material.tabs.tab"
_POSITIONS = ("top", "bottom", "start", "end")


def _check(label, icon, iconPosition, children, parent):
    """Refuses, by name, what the tab could never show; a State is checked by the tabs when they read it."""
    if not isinstance(label, (str, State)) and label is not None and not callable(label):
        invalid_type(_MODULE, "label", "State | str | Callable | None", label)
    if not isinstance(icon, (QIcon, QWidget, State)) and icon is not None and not callable(icon):
        invalid_type(_MODULE, "icon", "State | QIcon | QWidget | Callable | None", icon)
    if not isinstance(iconPosition, State) and not (isinstance(iconPosition, str) and iconPosition in _POSITIONS):
        invalid_value(_MODULE, "iconPosition", f"one of {', '.join(map(repr, _POSITIONS))}", iconPosition)
    # A widget stands in a button beside the label; Qt's own tab draws only a QIcon.
    if isinstance(icon, QWidget) and (not label or iconPosition == "start"):
        invalid_value(_MODULE, "icon", "a QIcon, or a widget beside a label at 'top', 'bottom' or 'end'", icon)
    entries = children if isinstance(children, (list, tuple)) else [children]
    if children is not None and not all(isinstance(child, QWidget) for child in entries):
        wrong = next(child for child in entries if not isinstance(child, QWidget))
        invalid_type(_MODULE, "children", "QWidget | list of QWidget | None", wrong)
    require_type(_MODULE, "parent", parent, QWidget, "QWidget | None")


class Tab(QWidget):
    """A page with the label, icon and key its tab shows.

    ``label`` is a text or translation key, or a callable giving one ("" or
    None for an icon-only tab); ``icon`` a ``QIcon``, a widget (beside a label
    at "top", "bottom" or "end"), or a callable returning either;
    ``iconPosition`` one of "top", "bottom", "start", "end"; ``key`` any value
    that identifies the page.  ``children`` (a widget or a list of widgets)
    fill the page.  A value that could never show is refused by name when the
    page is made.  An icon-only tab is named, for assistive technology and in
    its tooltip, by the page's accessible name, or by its number.

    ``_init_ui`` runs each time the page becomes current, so it only adds
    what is not there yet.
    """

    def __init__(self, label: str | Callable[[], str] = "",
                 icon: QIcon | QWidget | Callable[[], QIcon | QWidget] | None = None,
                 iconPosition: Literal["top", "bottom", "start", "end"] = "top", key: Any = None,
                 children: QWidget | list[QWidget] | None = None, parent: QWidget | None = None) -> None:
        _check(label, icon, iconPosition, children, parent)
        super().__init__(parent)
        self._label = label
        self._icon = icon
        self._iconPosition = iconPosition
        self._key = key
        self._children = children

    def _init_ui(self):
        layout = QWidget.layout(self)
        if layout is None:
            layout = QVBoxLayout(self)
        children = self._children
        if isinstance(children, QWidget):
            children = [children]
        for child in children if isinstance(children, (list, tuple)) else ():
            if isinstance(child, QWidget) and layout.indexOf(child) < 0:
                layout.addWidget(child)
