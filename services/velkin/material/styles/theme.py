"""The process-wide theme."""

from qtpy.QtCore import QObject, Signal

from .create_theme.components.defaults import create_components
from .create_theme.palette import MODES, create_palette
from .create_theme.typography import create_typography

__all__ = ["Theme", "ThemeSignal", "useTheme"]


class ThemeSignal(QObject):
    """Carries ``changed``, emitted after the theme has been rebuilt."""

    changed = Signal()


class Theme:
    """Palette, typography, spacing and per-widget styles for one mode."""

    def __init__(self, mode="light"):
        self.signal = ThemeSignal()
        self.typography = create_typography()
        self._build(mode)

    def _build(self, mode):
        self.palette = create_palette(mode)
        self.components = create_components(self.palette)

    @property
    def mode(self):
        return self.palette.mode

    def spacing(self, n=1):
        """Return ``n`` spacing units (8 px each) as whole pixels."""
        return int(round(8 * n))

    def set_mode(self, mode):
        """Switch to "light" or "dark" and emit ``signal.changed``.

        Asking for the current mode changes nothing and emits nothing.
        """
        if mode not in MODES:
            raise ValueError(f"unknown theme mode {mode!r} (expected 'light' or 'dark')")
        if mode == self.palette.mode:
            return
        self._build(mode)
        self.signal.changed.emit()

    def toggle_mode(self):
        self.set_mode("dark" if self.palette.mode == "light" else "light")


_theme = None


def useTheme():
    """Return the one theme shared by the whole process."""
    global _theme
    if _theme is None:
        _theme = Theme()
    return _theme
