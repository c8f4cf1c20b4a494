"""Text styles of the theme."""

from types import SimpleNamespace

from .components.get_qss_styles import get_qss_style

__all__ = ["TypographyVariant", "create_typography"]


class TypographyVariant:
    """One text style; ``fontSize`` is a style-sheet length ("12px")."""

    def __init__(self, fontSize, fontWeight):
        self.fontSize = fontSize
        self.fontWeight = fontWeight

    def to_qss_props(self):
        """Return declarations such as ``"font-size: 12px; font-weight: 400;"``."""
        return get_qss_style({"font-size": self.fontSize, "font-weight": self.fontWeight})


def create_typography():
    return SimpleNamespace(caption=TypographyVariant("12px", 400))
