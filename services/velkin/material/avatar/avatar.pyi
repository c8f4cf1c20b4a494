# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Literal, Optional, Union
from PySide6.QtCore import QMetaObject, QSize
from PySide6.QtGui import QPaintEvent
from PySide6.QtWidgets import QPushButton
from velkin.hooks import State
from velkin.material.py_iconify import PyIconify
from velkin.material.styles.theme import Theme
from velkin.material.widget_base import PyWidgetBase

class Avatar(QPushButton, PyWidgetBase):
    """An avatar: an image, an initial, a custom text or an icon in a disc.

    Props (each may also be a State, read for its current value when the avatar
    is built, restyled, retranslated and painted):
        alt (str or None): the avatar's name for assistive technology.
        badge (str or None): "primary", "secondary", "info", "success", "warning"
            or "error" for a dot in that theme colour; any other text is the path
            of a badge image.
        borderWidth (int >= 0 or None, default 0): white outline of an image avatar.
        color (str, default "default"): a theme colour key ("default", "primary",
            ...); a "#" colour ("#1E88E5") colours the text disc instead.
        children, classes, component, imgProps, key, sizes, slotProps, slots,
            srcSet: stored only.
        customText (bool, default False): show `text` whole instead of its initial;
            a callable `text` is translated.
        icon (str, PyIconify or None): shown when there is neither `src` nor `text`;
            a text names an image file or a Qt resource when one exists there,
            and an icon key otherwise.
        mediumBadge (bool, default False): an image badge of half the size.
        onClick (callable or None): connected to `clicked`. With it, the avatar is
            a control: Tab stops on it, Space activates it, and focus that comes
            by keyboard shows a ring. Without it the avatar is a picture: mouse
            input goes through to the widget beneath and Tab passes it by.
        size (int from 2 to 16777215, default 40): side in pixels (a QSize gives
            its width).
        src (str or None): path of the image painted in the disc.
        sx (dict, callable, str or None): style override placed after the avatar's rules.
        variant ("circular", "rounded" or "square", default "circular"): the
            button's shape; the painted disc is always round.
        text (str, a callable in a State, or None): the text whose initial is shown.

    The avatar is named for assistive technology by `alt`, else by its whole
    `text`, else as "Avatar" in the current language; an image or an icon avatar,
    which shows no text, has that name as its tooltip too. A name or tooltip set
    by the caller is kept. With `onClick` it is a push button; without, a screen
    reader meets a picture (an image or icon avatar) or a text (one that shows
    its text), with no action.

    A value that can never work is refused by name when the avatar is built (a
    State's value, where the avatar reads it): a colour that is neither a theme
    key nor a "#" colour Qt reads, a size outside 2 to 16777215, a negative
    borderWidth, an icon text that names no icon key, file or resource. Let
    through on purpose: any value for the props stored only; an image path that
    does not load (the disc or badge stays empty, and a line on standard output
    says so, once per avatar and path); a State's variant outside the three
    shapes (the square rule); an `sx` text, which reaches Qt as it is.

    Further named arguments are passed to QPushButton (`parent=`, Qt properties by name).
    """
    theme: Theme
    VALID_VARIANTS: ClassVar[list[str]]
    VALID_SIZES: ClassVar[list[int]]
    def __init__(
        self,
        alt: Optional[Union[State[Any], str]] = None,
        badge: Optional[Union[State[Any], str]] = None,
        borderWidth: Optional[Union[State[Any], int]] = 0,
        color: Union[State[Any], str] = 'default',
        children: Optional[Union[State[Any], Any]] = None,
        classes: Optional[Union[State[Any], dict[str, Any]]] = None,
        component: Optional[Union[State[Any], Any]] = None,
        customText: Union[State[Any], bool] = False,
        imgProps: Optional[Union[State[Any], dict[str, Any]]] = None,
        icon: Optional[Union[State[Any], str, PyIconify]] = None,
        key: Optional[Union[State[Any], Any]] = None,
        mediumBadge: Union[State[Any], bool] = False,
        onClick: Optional[Union[State[Any], Callable[[], Any], Callable[[bool], Any]]] = None,
        size: Union[State[Any], int, QSize] = 40,
        sizes: Optional[Union[State[Any], str]] = None,
        slotProps: Optional[Union[State[Any], dict[str, Union[Callable[..., Any], dict[str, Any]]]]] = None,
        slots: Optional[Union[State[Any], dict[str, Any]]] = None,
        src: Optional[Union[State[Any], str]] = None,
        srcSet: Optional[Union[State[Any], str]] = None,
        sx: Optional[Union[State[Any], dict[str, Any], Callable[..., Any], str]] = None,
        variant: Literal['circular', 'rounded', 'square'] | State[Any] = 'circular',
        text: Optional[Union[State[Any], str]] = None,
        **kwargs: Any,
    ) -> None: ...
    def retranslateUi(self) -> None:
        """Show the custom text or the initial, and the name, in the current language."""
        ...
    def paintEvent(self, event: QPaintEvent) -> None:
        """Paint the disc, the button, then the badge."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
