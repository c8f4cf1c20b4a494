# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QFrame, QWidget
from velkin.hooks import State

class Belmast(QFrame):
    """A dialog header: a title, a gap and a close button.

    Arguments:
        parent: the dialog; its hide_dialog() is the close button's action.
            Without one (no parent, or a parent without hide_dialog) the close
            button hides the header's own window.
        title (str, State, callable or None, default "Information"): the title text.
        align (str, default "right"): "left" shows only the close button at the
            left edge; any other text shows the title, the gap and the close
            button at the right.
    """
    def __init__(
        self,
        parent: Optional[QWidget] = None,
        title: Optional[Union[State[Any], str, Callable[..., Any]]] = 'Information',
        align: str = 'right',
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
