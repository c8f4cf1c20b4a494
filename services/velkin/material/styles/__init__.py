"""Theme access for widgets."""

from .theme import Theme, useTheme

__all__ = ["Theme", "useTheme"]
