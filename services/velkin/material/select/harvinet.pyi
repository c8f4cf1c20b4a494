# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Callable, ClassVar, Dict, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QPlainTextEdit
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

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
        parent=None,
        label: Optional[Union[str, State, Callable]] = None,
        onChange: Optional[Callable] = None,
        children: Optional[list] = None,
        sx: Optional[Union[Dict, Callable, str]] = None,
        variant: str = 'outlined',
        defautLine: int = 5,
        size: str = 'medium',
        **kwargs,
    ) -> None: ...
    def enterEvent(self, event): ...
    def leaveEvent(self, event): ...
    def mousePressEvent(self, event): ...
    def mouseReleaseEvent(self, event): ...
    def focusInEvent(self, event):
        """Clear the placeholder for good, then focus."""
        ...
    def focusOutEvent(self, event): ...
    def showEvent(self, event):
        """Restyle an input that missed a theme change while hidden."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
