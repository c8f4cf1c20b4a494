# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, TypeVar, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme

_QWidgetT = TypeVar("_QWidgetT", bound=QWidget)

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
        children: Optional[Union[State[Any], QWidget, list[_QWidgetT]]] = None,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        disableSpacing: Union[State[Any], bool] = False,
        sx: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]] = None,
        ref: Optional[Union[State[Any], object]] = None,
        **kwargs: Any,
    ) -> None: ...
    def forward_ref(self, ref: Any) -> None:
        """Store a new ref."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
