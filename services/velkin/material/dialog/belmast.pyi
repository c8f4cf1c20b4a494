# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QFrame, QWidget
from velkin.hooks import State

class Belmast(QFrame):
    """A dialog header: a title, a gap and a close button.

    Arguments:
        parent (QWidget or None): the dialog; its hide_dialog() is the close button's action.
            Without one (no parent, or a parent without hide_dialog) the close
            button hides the header's own window.
        title (str, State, callable or None, default "Information"): the title
            text; any other value is shown as its text, and one that str() cannot
            write (nor a State's value, when given) is refused with a ValueError
            that names it.
        align (str, default "right"): "left" shows only the close button at the
            left edge; any other text shows the title, the gap and the close
            button at the right.

    The close button is named "Close" (its accessible name and its tooltip) in
    the current language, and follows language changes; Tab reaches it where
    the header stands in the dialog. A parent that is no widget is refused with
    a TypeError that names it.
    """
    def __init__(
        self,
        parent: Optional[QWidget] = None,
        title: Optional[Union[State[Any], str, Callable[..., Any]]] = 'Information',
        align: str = 'right',
    ) -> None: ...
    def retranslateUi(self) -> None:
        """Name the close button in the current language."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
