"""Theme colours for widgets that paint themselves.

Both functions read the shared theme at the time of the call, so a painted
widget picks up a mode switch (``useTheme().set_mode``) at its next paint.
"""

from qtpy.QtGui import QColor

from velkin.material.styles import useTheme

__all__ = ["themeColor", "isDarkTheme"]


def themeColor() -> QColor:
    """The accent colour: a fresh ``QColor`` of the theme's ``primary.main``."""
    return QColor(useTheme().palette.primary.main)


def isDarkTheme() -> bool:
    """True while the theme is in dark mode."""
    return useTheme().palette.mode == "dark"
