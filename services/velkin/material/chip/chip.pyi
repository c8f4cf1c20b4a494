# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, Union
from PySide6.QtCore import QEvent, QMetaObject, QObject
from PySide6.QtWidgets import QFrame, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

class Chip(QFrame, PyWidgetBase):
    """Compact element: avatar or icon, label, delete control.

    Props (positional in this order, or by name):
        label (str, callable or State of one; required): the text; a callable is translated.
        avatar (QWidget, State of one, or None): shown first; wins over `icon`.
        children: not supported (prints a warning); use `component`.
        classes (dict or None), clickable (bool or None), component: stored only.
        color (str, default "default"): one of VALID_COLORS or "#rgb" / "#rrggbb".
        deleteIcon (QWidget with setIconSize, such as a QToolButton, or None): the
            caller's delete control, shown last; the chip connects nothing to it.
        disabled (bool, default False): build the chip disabled.
        icon (QWidget, State of one, or None): shown first when there is no avatar.
        key: any value; passed to onDelete, as it was when the chip was built.
        onDelete (callable, State of one, or None): onDelete(key) when the built
            delete button is clicked, or pressed with Space or Enter.
        size ("small" or "medium", default "medium").
        skipFocusWhenDisabled (bool, default False): stored only.
        sx (dict, callable, str or None): style override placed after the chip's rules.
        variant ("filled", "outlined" or "soft", default "filled").

    A value that can never work is refused when the chip is built, with an
    error that names the prop. Let through on purpose: any `key`, and any value
    of the stored-only props; a `State` is judged by the value it holds then.
    Colour, variant, size and sx may be States: each restyle reads their current
    values. A widget is given when it is not None.

    The built delete button is reached with Tab, shows the focus ring when
    focus comes from the keyboard, and is named "Delete <label>" (its accessible
    name and tooltip) in the current language.

    Further named arguments are passed to QFrame (`parent=`, Qt properties by
    name).
    """
    theme: Theme
    VALID_COLORS: ClassVar[list[str]]
    VALID_SIZES: ClassVar[list[str]]
    VALID_VARIANTS: ClassVar[list[str]]
    def __init__(
        self,
        label: Optional[Union[State[Any], str, Callable[..., Any]]] = None,
        avatar: Optional[Union[State[Any], QWidget]] = None,
        children: Optional[Union[State[Any], Any]] = None,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        clickable: Optional[Union[State[Any], bool]] = None,
        color: Union[State[Any], str] = 'default',
        component: Optional[Union[State[Any], Any]] = None,
        deleteIcon: Optional[Union[State[Any], QWidget]] = None,
        disabled: Union[State[Any], bool] = False,
        icon: Optional[Union[State[Any], QWidget]] = None,
        key: Optional[Union[State[Any], Any]] = None,
        onDelete: Optional[Union[State[Any], Callable[..., Any]]] = None,
        size: Literal['small', 'medium'] | State[Any] = 'medium',
        skipFocusWhenDisabled: Union[State[Any], bool] = False,
        sx: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]] = None,
        variant: Literal['filled', 'outlined', 'soft'] | State[Any] = 'filled',
        **kwargs: Any,
    ) -> None: ...
    def retranslateUi(self) -> None:
        """Show a callable label, and name the built delete button after the label, in the current language."""
        ...
    def eventFilter(self, watched: QObject, event: QEvent) -> bool:
        """The built delete button's focus ring and Enter key."""
        ...
    def slot_set_stylesheet(self, value: Any = None) -> None:
        """Restyle from the current theme."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
