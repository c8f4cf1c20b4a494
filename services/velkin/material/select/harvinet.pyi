# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, TypeVar, Union
from PySide6.QtCore import QEvent, QMetaObject
from PySide6.QtGui import QEnterEvent, QFocusEvent, QMouseEvent, QShowEvent
from PySide6.QtWidgets import QPlainTextEdit, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

_QWidgetT = TypeVar("_QWidgetT", bound=QWidget)

class Harvinet(QPlainTextEdit, PyWidgetBase):
    """Plain-text input that hosts a row of widgets (chips, avatars) over its text.

    Options:
        parent (QWidget or None): the input is created in it.
        label (str, State, callable or None): kept, not shown.
        onChange (callable or None): called as onChange(text) with the whole text after every change.
        children (list of QWidget or None): the row of widgets, laid over the text area in list order.
        sx (dict, callable, str or None): style override placed after the input's rule.
        variant (str, default "outlined"): matched by the rule through the `variant` property.
        defautLine (int, default 5): kept, not used.
        size (str, default "medium"): part of the style cache key.

    Any further named option is handed to `_setUpUi`, which sets the Qt property
    or connects the signal of that name and refuses anything else, as a Qt
    widget's constructor does; a subclass's `_setUpUi` may take options of its
    own.
    """
    theme: Theme
    def __init__(
        self,
        parent: Optional[QWidget] = None,
        label: Optional[Union[str, State[Any], Callable[..., Any]]] = None,
        onChange: Optional[Callable[..., Any]] = None,
        children: Optional[list[_QWidgetT]] = None,
        sx: Optional[Union[dict[str, Any], Callable[..., Any], str]] = None,
        variant: str = 'outlined',
        defautLine: int = 5,
        size: str = 'medium',
        **kwargs: Any,
    ) -> None: ...
    def enterEvent(self, event: QEnterEvent) -> None: ...
    def leaveEvent(self, event: QEvent) -> None: ...
    def mousePressEvent(self, event: QMouseEvent) -> None: ...
    def mouseReleaseEvent(self, event: QMouseEvent) -> None: ...
    def focusInEvent(self, event: QFocusEvent) -> None:
        """Clear the placeholder for good, then focus."""
        ...
    def focusOutEvent(self, event: QFocusEvent) -> None: ...
    def showEvent(self, event: QShowEvent) -> None:
        """Restyle an input that missed a theme change while hidden."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
