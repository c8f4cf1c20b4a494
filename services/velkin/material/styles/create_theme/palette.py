"""Light and dark colour palettes.

Every colour is an opaque ``#RRGGBB`` string so that both ``QColor`` and Qt
style sheets accept it.
"""

from types import SimpleNamespace
from typing import Final, Literal

__all__ = ["MODES", "COLOR_NAMES", "Mode", "ColorGroup", "TextColors", "BackgroundColors", "Greys", "Palette",
           "create_palette"]

Mode = Literal["light", "dark"]
MODES: Final[tuple[Mode, Mode]] = ("light", "dark")
COLOR_NAMES: Final = ("primary", "secondary", "info", "success", "warning", "error")


class ColorGroup(SimpleNamespace):
    """The shades of one palette colour."""

    main: str
    dark: str
    darker: str
    light: str
    lighter: str


class TextColors(SimpleNamespace):
    primary: str
    secondary: str


class BackgroundColors(SimpleNamespace):
    paper: str
    main: str


class Greys(SimpleNamespace):
    _50: str
    _100: str
    _200: str
    _300: str
    _400: str
    _500: str
    _600: str
    _700: str
    _800: str
    _900: str


class Palette(SimpleNamespace):
    """The colours of one mode: a group of shades per colour name, texts, backgrounds, the divider and greys."""

    mode: Mode
    text: TextColors
    background: BackgroundColors
    divider: str
    grey: Greys
    primary: ColorGroup
    secondary: ColorGroup
    info: ColorGroup
    success: ColorGroup
    warning: ColorGroup
    error: ColorGroup

_SHADES = ("main", "dark", "darker", "light", "lighter")

_GROUPS = {
    "light": {
        "primary": ("#1976D2", "#1565C0", "#0D47A1", "#42A5F5", "#BBDEFB"),
        "secondary": ("#9C27B0", "#7B1FA2", "#4A148C", "#BA68C8", "#E1BEE7"),
        "info": ("#0288D1", "#01579B", "#014377", "#03A9F4", "#B3E5FC"),
        "success": ("#2E7D32", "#1B5E20", "#0F3D13", "#4CAF50", "#C8E6C9"),
        "warning": ("#ED6C02", "#E65100", "#A33A00", "#FF9800", "#FFE0B2"),
        "error": ("#D32F2F", "#C62828", "#8E1B1B", "#EF5350", "#FFCDD2"),
    },
    # Dark mode uses lighter main shades so they stand out on dark surfaces.
    "dark": {
        "primary": ("#90CAF9", "#42A5F5", "#1E88E5", "#BBDEFB", "#E3F2FD"),
        "secondary": ("#CE93D8", "#AB47BC", "#8E24AA", "#E1BEE7", "#F3E5F5"),
        "info": ("#29B6F6", "#0288D1", "#01579B", "#81D4FA", "#E1F5FE"),
        "success": ("#66BB6A", "#388E3C", "#1B5E20", "#A5D6A7", "#E8F5E9"),
        "warning": ("#FFA726", "#F57C00", "#E65100", "#FFCC80", "#FFF3E0"),
        "error": ("#F44336", "#D32F2F", "#B71C1C", "#E57373", "#FFEBEE"),
    },
}

_GREY = {
    "_50": "#FAFAFA", "_100": "#F5F5F5", "_200": "#EEEEEE", "_300": "#E0E0E0",
    "_400": "#BDBDBD", "_500": "#9E9E9E", "_600": "#757575", "_700": "#616161",
    "_800": "#424242", "_900": "#212121",
}

_SURFACES = {
    "light": {
        "text": {"primary": "#212121", "secondary": "#616161"},
        "background": {"paper": "#FFFFFF", "main": "#FAFAFA"},
        "divider": "#E0E0E0",
    },
    "dark": {
        "text": {"primary": "#FFFFFF", "secondary": "#B3B3B3"},
        "background": {"paper": "#1E1E1E", "main": "#121212"},
        "divider": "#3D3D3D",
    },
}


def create_palette(mode: str) -> Palette:
    """Return a fresh palette namespace for ``mode`` ("light" or "dark")."""
    if mode not in MODES:
        raise ValueError(f"unknown theme mode {mode!r} (expected 'light' or 'dark')")
    surfaces = _SURFACES[mode]
    palette = Palette(
        mode=mode,
        text=TextColors(**surfaces["text"]),
        background=BackgroundColors(**surfaces["background"]),
        divider=surfaces["divider"],
        grey=Greys(**_GREY),
    )
    for name, colors in _GROUPS[mode].items():
        setattr(palette, name, ColorGroup(**dict(zip(_SHADES, colors))))
    return palette
