"""The part of the theme that changes at run time."""

from dataclasses import dataclass

__all__ = ["ThemeState"]


@dataclass
class ThemeState:
    """The theme's mode, "light" or "dark"."""

    mode: str = "light"
