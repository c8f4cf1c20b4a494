# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, Union
from PySide6.QtCore import QMetaObject, Signal
from PySide6.QtGui import QPaintEvent
from PySide6.QtWidgets import QFrame
from velkin.hooks import State
from velkin.material.button.icon_button import IconButton
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

class Pagination(QFrame, PyWidgetBase):
    """Page-navigation bar.

    Props (each may also be a State, which the bar follows):
        boundaryCount (int, default 1): pages always shown at each end; > 0.
        classes (dict or None): extra declarations for the bar's own rule.
        color (str, default "standard"): colour of the items, one of VALID_COLORS
            ("primary", "secondary", "standard"); any other text is let through
            on purpose and handed to the items as it is ("error" takes the
            button's error colour, an unknown one looks "standard").
        count (int, default 1): number of pages; 1 to 2**31 - 1, the pages pageChanged carries.
        defaultPage (int, default 1): the page shown when `page` is empty; 1 to 2**31 - 1.
        disabled (bool, default False): ignore every navigation request.
        getItemAriaLabel (callable or None): (item_type, page, selected) -> accessible name
            (and tooltip of the icon-only items). Without one the bar names its
            items itself, in the current language: "Go to first page", "Go to
            previous page", "Go to page 3", "page 2" (the current page), "Go to
            next page", "Go to last page"; a rendered item that comes named keeps
            its name.
        hideNextButton, hidePrevButton (bool, default False): leave out those items.
        onChange (callable or None): called as onChange(None, page) after navigation.
        page (int or None): the current page; 1 to 2**31 - 1.
        renderItem (callable or None): params -> a QWidget with a clicked signal,
            the numbered item.
        shape ("circular" or "rounded", default "circular").
        showFirstButton, showLastButton (bool, default False): add those items.
        siblingCount (int, default 1): pages shown on each side of the current one; >= 0.
        size ("small", "medium" or "large", default "medium").
        sx (dict, list, callable, str or None): style override placed after the bar's rules.
        variant ("outlined" or "text", default "text").

    A value of another type, or outside its listed values or bounds, is refused
    with a TypeError or ValueError that names the prop; so is what a State holds,
    checked by type and listed values when given and whenever it changes (a
    State may move count below 1, which leaves no page items, or page past
    count). A renderItem or getItemAriaLabel result the bar cannot use is
    refused the same way.

    Keyboard: Tab and Shift+Tab visit the enabled items in row order, and then
    leave the bar; Space activates the focused item. After a page change the
    focus stays on the bar, on the current page's item. An item focused from
    the keyboard shows the focus ring.

    Each item keeps at least its size hint: the bar's minimum size is the sum of
    its items', so a layout or window gives it room for all of them.

    Signal:
        pageChanged(int): the page reached by navigation.

    Further positional and named arguments are passed to QFrame (`parent=`, Qt
    properties by name).
    """
    next_button: IconButton
    page_buttons: list[Any]
    prev_button: IconButton
    theme: Theme
    pageChanged: ClassVar[Signal]  # pageChanged(int)
    VALID_COLORS: ClassVar[list[str]]
    VALID_SHAPES: ClassVar[list[str]]
    VALID_SIZES: ClassVar[list[str]]
    VALID_VARIANTS: ClassVar[list[str]]
    def __init__(
        self,
        boundaryCount: Union[State[Any], int] = 1,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        color: Union[State[Any], str] = 'standard',
        count: Union[State[Any], int] = 1,
        defaultPage: Union[State[Any], int] = 1,
        disabled: Union[State[Any], bool] = False,
        getItemAriaLabel: Optional[Union[State[Any], Callable[..., Any]]] = None,
        hideNextButton: Union[State[Any], bool] = False,
        hidePrevButton: Union[State[Any], bool] = False,
        onChange: Optional[Union[State[Any], Callable[..., Any]]] = None,
        page: Optional[Union[State[Any], int]] = None,
        renderItem: Optional[Union[State[Any], Callable[..., Any]]] = None,
        shape: Literal['circular', 'rounded'] | State[Any] = 'circular',
        showFirstButton: Union[State[Any], bool] = False,
        showLastButton: Union[State[Any], bool] = False,
        siblingCount: Union[State[Any], int] = 1,
        size: Literal['small', 'medium', 'large'] | State[Any] = 'medium',
        sx: Optional[Union[State[Any], list[Any], dict[str, Any], Callable[..., Any], str]] = None,
        variant: Literal['outlined', 'text'] | State[Any] = 'text',
        *args: Any,
        **kwargs: Any,
    ) -> None: ...
    def retranslateUi(self) -> None:
        """Name the items the bar named itself in the current language."""
        ...
    def create_page_buttons(self) -> None:
        """Create page buttons based on boundaryCount and siblingCount."""
        ...
    def update_buttons(self) -> None:
        """Update the state of pagination buttons."""
        ...
    def go_to_page(self, page: int) -> None:
        """Navigate to a specific page."""
        ...
    def prev_page(self) -> None:
        """Navigate to the previous page."""
        ...
    def next_page(self) -> None:
        """Navigate to the next page."""
        ...
    def paintEvent(self, event: QPaintEvent) -> None:
        """Turn the arrows for a new direction, then paint."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
