# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, ClassVar, Optional, TypeVar, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QStackedLayout, QStackedWidget, QWidget
from velkin.hooks import State

_QWidgetT = TypeVar("_QWidgetT", bound=QWidget)

class Stacked(QStackedWidget):
    """Shows one of several pages at a time.

    Stacked(id=None, key=None, index=0, stackingMode=None, children=None)

        id (str or None), key: accepted and not used.
        index (int or State): the page shown; a State is followed for the
            container's life (None, and an index that names no page, are
            ignored).
        stackingMode (QStackedLayout.StackingMode or None): how the layout
            stacks its pages.
        children (list of QWidget or None): the pages, in order; every entry
            is checked before any is taken, and a refused construction gives
            the pages back.

    show_child(type, name) makes current every descendant of class `type`
    whose `_name` equals `name`, in turn; only pages can become current.
    """
    def __init__(
        self,
        id: str | None = None,
        key: object = None,
        index: Optional[Union[State[Any], int]] = 0,
        stackingMode: Optional[QStackedLayout.StackingMode] = None,
        children: list[_QWidgetT] | None = None,
    ) -> None: ...
    def show_child(self, type: type, name: Any) -> None:
        """Makes current, in turn, every descendant of class `type` whose `_name` equals `name`."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
