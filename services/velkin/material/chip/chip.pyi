# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QFrame, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

class Chip(QFrame, PyWidgetBase):
    """Compact element: avatar or icon, label, delete control.

    Props (positional in this order, or by name):
        label (str, callable or State; required): the text; a callable is translated.
        avatar (widget or None): shown first; wins over `icon`.
        children: not supported (prints a warning); use `component`.
        classes (dict or None), clickable (bool or None), component: stored only.
        color (str, default "default"): one of VALID_COLORS or "#rgb" / "#rrggbb".
        deleteIcon (widget or None): the caller's delete control, shown last.
        disabled (bool, default False): build the chip disabled.
        icon (widget or None): shown first when there is no avatar.
        key: passed to onDelete, as it was when the chip was built.
        onDelete (callable or None): onDelete(key) on a click of the built delete button.
        size ("small" or "medium", default "medium").
        skipFocusWhenDisabled (bool, default False): stored only.
        sx (dict, callable, str or None): style override placed after the chip's rules.
        variant ("filled", "outlined" or "soft", default "filled").

    Colour, variant, size and sx may be States: each restyle reads their current
    values. Further named arguments are passed to QFrame (`parent=`, Qt
    properties by name).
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
    def slot_set_stylesheet(self, value: Any = None) -> None:
        """Restyle from the current theme."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
