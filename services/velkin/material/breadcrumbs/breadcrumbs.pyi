# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Sequence, TypeVar, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtGui import QPaintEvent
from PySide6.QtWidgets import QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

_QWidgetT = TypeVar("_QWidgetT", bound=QWidget)

class Breadcrumbs(QWidget, PyWidgetBase):
    """A navigation path: the caller's items with a separator between every two.

    Props (read once, when the row is built):
        children (list or tuple of widgets, a State holding one, or None): the
            items, in order.
        separator (str, QIcon, a State holding one, or None; default "/"): "/"
            shows a text separator; any other value (">", an icon) is shown by a
            small tool button.
        sx (dict, callable, str or None): style override placed after the row's rule.
        classes, component, slotProps, slots: accepted and stored.
        maxItems (int, default 8), itemsBeforeCollapse (int, default 1),
        itemsAfterCollapse (int, default 1), expandText (str, default "Show path"):
            collapse settings, checked and stored; the row never collapses.

    Anything else given for children or separator is refused by name. The items
    are the caller's, named and focused as they are: Tab goes along them as the
    row reads, and the separators never take the focus.

    Further named arguments are passed to QWidget.
    """
    theme: Theme
    VALID_SEPARATOR_TYPES: ClassVar[list[str]]
    def __init__(
        self,
        children: Optional[Union[State[Any], list[_QWidgetT]]] = None,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        component: Optional[Union[State[Any], Any]] = None,
        expandText: Union[State[Any], str] = 'Show path',
        itemsAfterCollapse: Union[State[Any], int] = 1,
        itemsBeforeCollapse: Union[State[Any], int] = 1,
        maxItems: Union[State[Any], int] = 8,
        separator: Optional[Union[State[Any], str, Any]] = '/',
        slotProps: Optional[Union[State[Any], dict[str, Any]]] = None,
        slots: Optional[Union[State[Any], dict[str, Any]]] = None,
        sx: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]] = None,
        **kwargs: Any,
    ) -> None: ...
    def slot_set_stylesheet(self, value: Any = None) -> None:
        """Restyle; the value a signal carries is ignored."""
        ...
    def retranslateUi(self) -> None:
        """Tell assistive technology that the icon separators' names changed language."""
        ...
    def insert_between_elements(self, lst: Sequence[QWidget]) -> list[QWidget]:
        """Return the items with a new separator between every two."""
        ...
    def paintEvent(self, event: QPaintEvent) -> None:
        """Turn the icon separators for a new direction, then paint."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
