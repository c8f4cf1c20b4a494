# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Callable, ClassVar, Dict, List, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme

class Dovrin(QWidget):
    """A right-aligned row of dialog actions with fixed spacing.

    Props (each may also be a State, which the row follows):
        children (QWidget, list of QWidgets or None): the actions; None entries are skipped.
        classes (dict or None): extra declarations for the row's own selector.
        disableSpacing (bool, default False): no spacing and no margins.
        sx (dict, callable, str or None): style override placed after the row's rules.
        ref: any value, stored (see forward_ref).

    A value of another type is refused with a TypeError that names the prop; so
    is what a State holds, when given and whenever it changes (a value that tests
    false stands for None in classes and sx).

    Keyboard: Tab visits the actions left to right, also after the children
    change, and then leaves the row.

    Further named arguments are passed to QWidget.
    """
    theme: Theme
    def __init__(
        self,
        children: Optional[Union[State, QWidget, List[QWidget]]] = None,
        classes: Optional[Union[State, Dict]] = None,
        disableSpacing: Union[State, bool] = False,
        sx: Optional[Union[State, Dict, Callable, str]] = None,
        ref: Optional[Union[State, object]] = None,
        **kwargs,
    ) -> None: ...
    def forward_ref(self, ref):
        """Store a new ref."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
