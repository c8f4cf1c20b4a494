# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, TypeVar, Union
from PySide6.QtCore import QEvent, QMetaObject, QSize
from PySide6.QtGui import QEnterEvent, QFocusEvent, QMouseEvent, QShowEvent
from PySide6.QtWidgets import QPlainTextEdit, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

_QWidgetT = TypeVar("_QWidgetT", bound=QWidget)

class Harvinet(QPlainTextEdit, PyWidgetBase):
    """Plain-text input that hosts a row of widgets (chips, avatars) beside its text.

    Options:
        parent (QWidget or None): the input is created in it.
        label: any value; kept, not shown.
        onChange (callable or None): called as onChange(text) with the whole text after every change.
        children (list of QWidget or None): the row of widgets, laid over the input's
            left end in list order, each at its natural width; the text starts after it.
        sx (dict, callable, str or None): style override placed after the input's rule;
            a callable's result other than a dict or a text adds nothing.
        variant (str, default "outlined"): matched by the rule through the `variant` property.
        defautLine (int, default 5): kept, not used.
        size (str, default "medium"): part of the style cache key.

    A value that can never work is refused when the input is built, with an
    error that names the option. Let through on purpose: any `label`, any text
    as `variant` or `size`, any whole number as `defautLine`.

    The input is one line of tags: Tab and Shift+Tab move the focus on (they
    type nothing), through the hosted widgets' controls in row order, then the
    text. The border takes the theme's primary colour while the input has focus.
    The input's minimum size hint grows with its row, so a layout gives it room
    for every widget and a few characters; an input held narrower (a fixed
    width) keeps that room for the text and squeezes its row into the rest.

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
    def event(self, event: QEvent) -> bool:
        """Keep the row at its natural size beside the text, in focus order."""
        ...
    def minimumSizeHint(self) -> QSize:
        """Room for the whole row and a few characters beside it."""
        ...
    def sizeHint(self) -> QSize:
        """At least the minimum size hint."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
