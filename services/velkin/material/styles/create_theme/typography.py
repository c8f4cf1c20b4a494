"""Text styles of the theme."""

from types import SimpleNamespace

from .components.get_qss_styles import get_qss_style

__all__ = ["TypographyVariant", "Typography", "create_typography"]


class TypographyVariant:
    """One text style; ``fontSize`` is a style-sheet length ("12px")."""

    def __init__(self, fontSize: str, fontWeight: int) -> None:
        self.fontSize: str = fontSize
        self.fontWeight: int = fontWeight

    def to_qss_props(self) -> str:
        """Return declarations such as ``"font-size: 12px; font-weight: 400;"``."""
        return get_qss_style({"font-size": self.fontSize, "font-weight": self.fontWeight})


class Typography(SimpleNamespace):
    """The theme's text styles."""

    caption: TypographyVariant


def create_typography() -> Typography:
    return Typography(caption=TypographyVariant("12px", 400))
