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
        index (int, State or None): the page shown. A whole number is shown as
            the container is built and must be 0 or the position of a page
            given. A State, holding a whole number or None, is followed for the
            container's life; None, and a number that names no page, leave the
            page as it is.
        stackingMode (QStackedLayout.StackingMode or None): how the layout
            stacks its pages.
        children (list of QWidget or None): the pages, in order; every entry
            is checked before any is taken, and a refused construction gives
            the pages back.

    A prop that can never work is refused when the container is built, with a
    TypeError or ValueError that names the prop, what is accepted and what was
    given; a later value of the index State that is no whole number or None is
    refused the same way as it arrives.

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
