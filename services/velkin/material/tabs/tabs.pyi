# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, TypeVar, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtGui import QIcon, QPaintEvent, QResizeEvent
from PySide6.QtWidgets import QTabWidget, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.tabs.tab import Tab
from velkin.material.widget_base import PyWidgetBase

_TabT = TypeVar("_TabT", bound=Tab)

class Tabs(QTabWidget, PyWidgetBase):
    """Tab widget built from Tab pages.

    Props (each may also be a State):
        justifyContent ("flex-start" or "flex-end", default "flex-start"): where the tabs gather.
        orientation ("horizontal" or "vertical", default "horizontal"): tabs on top or on the left.
        value (str or State): key of the page selected at construction; a State is
            followed, and selects a page by any key (a number too). A plain value
            that is no text could never select and is refused.
        onChange (callable or None): called as onChange(key) after the current page changed.
        fixedHeight (int from 0 to 16777215, or None): a fixed height for the whole widget.
        minWidth (bool or int, default True): a minimum width in pixels (True counts as 1).
        children (list or tuple of Tab, or a State holding one, read once): the
            pages, in order. Anything else is refused by name.
        sx (dict, callable or None): style override placed after the theme's rules.

    Accepted and stored for later use: fullWidth, action, allowScrollButtonsMobile,
    aria_label, aria_labelledby, centered, classes, component, indicatorColor,
    scrollButtons, selectionFollowsFocus, slotProps, slots, TabIndicatorProps,
    TabScrollButtonProps, textColor, variant, visibleScrollbar. Let through on
    purpose: a Tab with neither label nor icon, which gets no tab; a value that
    names no page, which selects none; an sx list or State, which adds nothing.

    By keyboard, Tab reaches the tab bar, then the current page; the arrow keys
    move along the tabs as they read, and while the bar holds focus that came by
    keyboard the current tab shows a ring. Every tab is named for assistive
    technology by its translated label; a tab with an icon only by its page's
    accessible name, or as "Tab N", which is also its tooltip.

    Further named arguments are passed to QTabWidget (`parent=`, Qt properties by name).
    """
    custom_widgets: dict[Any, Any]
    hasIcon: bool
    theme: Theme
    VALID_ORIENTATIONS: ClassVar[list[str]]
    VALID_COLORS: ClassVar[list[str]]
    VALID_VARIANTS: ClassVar[list[str]]
    VALID_SCROLL_BUTTONS: ClassVar[list[bool | str]]
    def __init__(
        self,
        justifyContent: Optional[Union[State[Any], str, None]] = 'flex-start',
        orientation: Literal['horizontal', 'vertical'] | State[Any] | None | None = 'horizontal',
        value: Optional[Union[State[Any], Any, None]] = None,
        onChange: Optional[Union[State[Any], Callable[..., Any], None]] = None,
        fullWidth: Union[State[Any], bool] = True,
        fixedHeight: Optional[Union[State[Any], int, None]] = None,
        minWidth: Union[State[Any], bool] = True,
        children: Optional[Union[State[Any], list[_TabT], Tab]] = None,
        sx: Optional[Union[State[Any], list[Any], dict[str, Any], Callable[..., Any], None]] = None,
        action: Optional[Union[State[Any], Any, None]] = None,
        allowScrollButtonsMobile: Union[State[Any], bool] = False,
        aria_label: Optional[Union[State[Any], str, None]] = None,
        aria_labelledby: Optional[Union[State[Any], str, None]] = None,
        centered: Union[State[Any], bool] = False,
        classes: Optional[Union[State[Any], dict[str, Any], None]] = None,
        component: Optional[Union[State[Any], str, None]] = None,
        indicatorColor: Literal['primary', 'secondary', 'inherit'] | State[Any] | None | None = 'primary',
        scrollButtons: Literal['auto', True, False] | State[Any] = 'auto',
        selectionFollowsFocus: Union[State[Any], bool] = False,
        slotProps: Optional[Union[State[Any], dict[str, Any], None]] = None,
        slots: Optional[Union[State[Any], dict[str, Any], None]] = None,
        TabIndicatorProps: Optional[Union[State[Any], dict[str, Any], None]] = None,
        TabScrollButtonProps: Optional[Union[State[Any], dict[str, Any], None]] = None,
        textColor: Literal['primary', 'secondary', 'inherit'] | State[Any] | None | None = 'primary',
        variant: Literal['fullWidth', 'scrollable', 'standard'] | State[Any] | None | None = 'standard',
        visibleScrollbar: Union[State[Any], bool] = False,
        **kwargs: Any,
    ) -> None: ...
    def set_current_tab_by_key(self, key: Any) -> None:
        """Make the first page with this key current."""
        ...
    def retranslateUi(self) -> None:
        """Show the tab texts in the current language."""
        ...
    def set_tab_with_icon_at_position(
        self,
        index: int,
        title: Union[str, Callable[[], str]],
        icon: Union[QIcon, QWidget],
        iconPosition: Literal['top', 'bottom', 'start', 'end'] = 'top',
    ) -> None:
        """Show a tab's label and icon in a button of their own."""
        ...
    def set_cursor_pointer_to_tabs(self) -> None:
        """Show a pointing hand over the tab bar."""
        ...
    def on_tab_changed(self, index: int) -> None:
        """Let the new current page build itself."""
        ...
    def disable_pointer_events(self) -> None:
        """Hide the pointer over the widget."""
        ...
    def paintEvent(self, event: QPaintEvent) -> None: ...
    def resizeEvent(self, event: QResizeEvent) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
