"""The theme's settings as one value."""

from dataclasses import dataclass

__all__ = ["ThemeState"]


@dataclass(frozen=True)
class ThemeState:
    """What the theme is built from: its mode ("light" or "dark")."""

    mode: str = "light"
