"""One colour group of a palette."""

from dataclasses import dataclass

__all__ = ["PaletteColor"]


@dataclass
class PaletteColor:
    """The shades of one colour group, each a ``"#RRGGBB"`` text."""

    main: str
    dark: str
    darker: str
    light: str
    lighter: str
