"""Style sheets shared by Button and IconButton."""

from collections.abc import Collection
from typing import Literal

from qtpy.QtCore import QSize
from qtpy.QtGui import QColor

from velkin.material._form_props import invalid_type, invalid_value, require_arity, require_callback
from velkin.material.styles.create_theme.components.defaults import filled_text_color
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style
from velkin.material.styles.create_theme.palette import COLOR_NAMES, Palette

__all__ = ["SIZES", "VARIANTS", "COLORS", "Size", "Variant", "check_type", "check_choice", "check_callback",
           "button_qss", "themed_button_qss", "corner_radius"]

# size -> (height, font size, horizontal padding, icon size), all in pixels
SIZES = {
    "small": (30, 13, 10, 18),
    "medium": (36, 14, 16, 20),
    "large": (48, 15, 22, 24),
}
VARIANTS = ("text", "outlined", "contained", "soft")
COLORS = ("standard", *COLOR_NAMES, "inherit")

# The same choices, as the buttons' annotations name them.
Size = Literal["small", "medium", "large"]
Variant = Literal["text", "outlined", "contained", "soft"]


_MODULE = "velkin.material.button"


def check_type(name: str, value: object, types: type | tuple[type, ...], expected: str) -> None:
    """Refuses ``value`` for the prop ``name`` unless it is an instance of ``types``."""
    if not isinstance(value, types):
        invalid_type(_MODULE, name, expected, value)


def check_callback(name: str, value: object) -> None:
    """Refuses ``value`` for the prop ``name`` unless it is None or a callable that takes no argument."""
    require_callback(_MODULE, name, value)
    require_arity(_MODULE, name, value, 0)


def check_choice(name: str, value: object, choices: Collection[object]) -> None:
    """Refuses ``value`` for the prop ``name`` unless it is a text among ``choices``."""
    check_type(name, value, str, "str")
    if value not in choices:
        invalid_value(_MODULE, name, f"one of {', '.join(map(repr, choices))}", value)


def corner_radius(sx: object, size: QSize, default: float) -> float:
    """The corner radius, in pixels, of a button of ``size`` (a ``QSize``) whose ``sx`` may set "border-radius".

    A length in px (``18``, ``"18px"``) or a percentage of the shorter side is
    read; anything else leaves ``default``. It never exceeds half the shorter side.
    """
    value = sx.get("border-radius", default) if isinstance(sx, dict) else default
    half = min(size.width(), size.height()) / 2
    if isinstance(value, str):
        text = value.strip().lower()
        try:
            if text.endswith("%"):
                value = float(text[:-1]) / 100 * 2 * half
            else:
                value = float(text[:-2] if text.endswith("px") else text)
        except ValueError:
            value = default
    if not isinstance(value, (int, float)) or isinstance(value, bool) or not 0 <= value < float("inf"):
        value = default
    return min(float(value), half)


def _mix(color, base, amount):
    """Opaque ``color`` laid over ``base`` at ``amount`` opacity, as ``#RRGGBB``."""
    a, b = QColor(color), QColor(base)
    mixed = QColor(
        round(a.red() * amount + b.red() * (1 - amount)),
        round(a.green() * amount + b.green() * (1 - amount)),
        round(a.blue() * amount + b.blue() * (1 - amount)),
    )
    return mixed.name().upper()


def button_qss(palette: Palette, *, variant: str, color: str, selected: bool, radius: int, font_size: int,
               padding: int | str, sx: object = None, icon_only: bool = False) -> tuple[str, str]:
    """Return ``(style sheet, foreground colour)`` for one button look.

    An ``icon_only`` button of the "soft" variant shows its tinted disc only
    under the pointer and while pressed: at rest it is just its icon.
    """
    paper = palette.background.paper
    light = palette.mode == "light"
    if color in COLOR_NAMES:
        group = getattr(palette, color)
        main = group.main
        soft_fg = group.dark if light else group.light
        filled = (main, filled_text_color(palette), group.dark, group.darker)
        tint = _mix(main, paper, 0.16)
    else:
        # "standard", "inherit" and unknown colours share the neutral look.
        main = soft_fg = palette.text.primary
        grey = palette.grey
        filled = (grey._300, main, grey._400, grey._500) if light else (grey._700, main, grey._600, grey._500)
        tint = grey._200 if light else grey._800
    disabled_fg = _mix(palette.text.primary, paper, 0.38)
    disabled_fill = _mix(palette.text.primary, paper, 0.12)

    root = {
        "border": "1px solid transparent",
        "border-radius": radius,
        "padding": padding,
        "font-size": font_size,
        "font-weight": 500,
        "outline": "none",
    }
    disabled = {"color": disabled_fg, "background-color": "transparent"}
    if variant == "contained":
        background, foreground, hover, pressed = filled
        if selected:
            background = pressed
        disabled["background-color"] = disabled_fill
    elif variant == "soft" and icon_only:
        foreground = soft_fg
        background = _mix(main, paper, 0.16) if selected else "transparent"
        hover = _mix(main, paper, 0.16)
        pressed = _mix(main, paper, 0.28)
    elif variant == "soft":
        foreground = soft_fg
        background = _mix(main, paper, 0.28 if selected else 0.16)
        hover = _mix(main, paper, 0.32)
        pressed = _mix(main, paper, 0.40)
        disabled["background-color"] = disabled_fill
    else:
        foreground = main
        background = tint if selected else "transparent"
        hover = _mix(main, paper, 0.08) if not selected else tint
        pressed = _mix(main, paper, 0.20)
        if variant == "outlined":
            root["border"] = f"1px solid {_mix(main, paper, 0.5)}"
            disabled["border-color"] = disabled_fill
    root.update({
        "background-color": background,
        "color": foreground,
        ":hover": {"background-color": hover},
        ":pressed": {"background-color": pressed},
        ":disabled": disabled,
    })
    if variant == "outlined":
        root[":hover"]["border-color"] = main
    for key, value in (sx or {}).items():
        if isinstance(value, dict) and isinstance(root.get(key), dict):
            root[key] = {**root[key], **value}
        else:
            root[key] = value
    return get_qss_style(root, "QPushButton"), foreground


# Texts made by themed_button_qss, keyed by the mode and every input of the
# look. A few dozen looks are in use at a time; the bound only keeps a program
# that makes endless distinct ``sx`` maps from growing it without end.
_THEMED: dict[tuple, tuple[str, str]] = {}
_THEMED_MAX = 1024


def _frozen(value: object) -> object:
    """A hashable key that equals another's only when both values render the same, or None when there is none.

    A dict becomes its items in order (the order the rules are written in);
    each value is kept with its type, since 1, 1.0 and True hash alike yet
    render differently. Only texts, numbers, None and dicts of them qualify.
    """
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            frozen = _frozen(item)
            if frozen is None or type(key) is not str:
                return None
            items.append((key, frozen))
        return (dict, tuple(items))
    if value is None or type(value) in (str, int, float, bool):
        return (type(value), value)
    return None


def themed_button_qss(palette: Palette, *, variant: str, color: str, selected: bool, radius: int, font_size: int,
                      padding: int | str, sx: object = None, icon_only: bool = False) -> tuple[str, str]:
    """``button_qss`` for one of the theme's own palettes, made once per mode and look.

    The theme builds a fresh palette of the same colours for each mode, so the
    mode stands for the palette. An ``sx`` that holds anything but texts,
    numbers and dicts of them is rendered every time.
    """
    sx_key = _frozen(sx) if sx else (type(sx), None)
    if sx_key is None:
        return button_qss(palette, variant=variant, color=color, selected=selected, radius=radius,
                          font_size=font_size, padding=padding, sx=sx, icon_only=icon_only)
    key = (palette.mode, variant, color, selected, radius, font_size, _frozen(padding), sx_key, icon_only)
    found = _THEMED.get(key)
    if found is None:
        found = button_qss(palette, variant=variant, color=color, selected=selected, radius=radius,
                           font_size=font_size, padding=padding, sx=sx, icon_only=icon_only)
        if len(_THEMED) >= _THEMED_MAX:
            _THEMED.clear()
        _THEMED[key] = found
    return found
