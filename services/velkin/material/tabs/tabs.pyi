# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Dict, List, Optional, Union
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QTabWidget, QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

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
        justifyContent: Optional[Union[State, str, None]] = 'flex-start',
        orientation: Optional[Union[State, str, None]] = 'horizontal',
        value: Optional[Union[State, Any, None]] = None,
        onChange: Optional[Union[State, Callable, None]] = None,
        fullWidth: Union[State, bool] = True,
        fixedHeight: Optional[Union[State, int, None]] = None,
        minWidth: Union[State, bool] = True,
        children: Optional[Union[State, List[QWidget], QWidget, None]] = None,
        sx: Optional[Union[State, List, Dict, Callable, None]] = None,
        action: Optional[Union[State, Any, None]] = None,
        allowScrollButtonsMobile: Union[State, bool] = False,
        aria_label: Optional[Union[State, str, None]] = None,
        aria_labelledby: Optional[Union[State, str, None]] = None,
        centered: Union[State, bool] = False,
        classes: Optional[Union[State, Dict, None]] = None,
        component: Optional[Union[State, str, None]] = None,
        indicatorColor: Optional[Union[State, str, None]] = 'primary',
        scrollButtons: Union[State, str, bool] = 'auto',
        selectionFollowsFocus: Union[State, bool] = False,
        slotProps: Optional[Union[State, Dict, None]] = None,
        slots: Optional[Union[State, Dict, None]] = None,
        TabIndicatorProps: Optional[Union[State, Dict, None]] = None,
        TabScrollButtonProps: Optional[Union[State, Dict, None]] = None,
        textColor: Optional[Union[State, str, None]] = 'primary',
        variant: Optional[Union[State, str, None]] = 'standard',
        visibleScrollbar: Union[State, bool] = False,
        **kwargs,
    ) -> None: ...
    def set_current_tab_by_key(self, key):
        """Make the first page with this key current."""
        ...
    def retranslateUi(self):
        """Show the tab texts in the current language."""
        ...
    def set_tab_with_icon_at_position(self, index, title, icon, iconPosition='top'):
        """Show a tab's label and icon in a button of their own."""
        ...
    def set_cursor_pointer_to_tabs(self):
        """Show a pointing hand over the tab bar."""
        ...
    def on_tab_changed(self, index):
        """Let the new current page build itself."""
        ...
    def disable_pointer_events(self):
        """Hide the pointer over the widget."""
        ...
    def paintEvent(self, event): ...
    def resizeEvent(self, event): ...
    staticMetaObject: ClassVar[QMetaObject]
