"""The process-wide theme."""

import weakref
from typing import Any, ClassVar

from qtpy.QtCore import QCoreApplication, QObject, Signal
from qtpy.QtGui import QGuiApplication

from .app_palette import create_app_palette
from .create_theme.components.defaults import create_components
from .create_theme.palette import MODES, Mode, Palette, create_palette
from .create_theme.typography import Typography, create_typography

__all__ = ["Theme", "ThemeSignal", "useTheme"]


class ThemeSignal(QObject):
    """Carries ``changed``, emitted after the theme has been rebuilt."""

    changed: ClassVar[Signal] = Signal()


class Theme:
    """Palette, typography, spacing and per-widget styles for one mode.

    The shared theme (``useTheme()``) also colours the application: from its
    first use with a ``QApplication`` and on every mode change it sets the
    application palette to its mode, so plain windows, dialogs and Qt's own
    widgets match the themed ones. An application that keeps a palette of its
    own sets ``apply_app_palette = False``: the palette the application had
    before comes back, and the theme leaves it alone from then on. A palette
    set on a single widget is never touched either way.
    """

    def __init__(self, mode: Mode = "light") -> None:
        self.signal: ThemeSignal = ThemeSignal()
        self.typography: Typography = create_typography()
        self._apply_app_palette = False
        self._app = None  # a weak reference to the application whose palette is ours
        self._app_palette_before = None
        self._app_palettes = {}
        self._build(mode)

    def _build(self, mode: str) -> None:
        self.palette: Palette = create_palette(mode)
        self.components: dict[str, Any] = create_components(self.palette)

    @property
    def mode(self) -> Mode:
        return self.palette.mode

    def spacing(self, n: float = 1) -> int:
        """Return ``n`` spacing units (8 px each) as whole pixels."""
        return int(round(8 * n))

    def set_mode(self, mode: Mode) -> None:
        """Switch to "light" or "dark" and emit ``signal.changed``.

        Asking for the current mode changes nothing and emits nothing.
        """
        if mode not in MODES:
            raise ValueError(f"unknown theme mode {mode!r} (expected 'light' or 'dark')")
        if mode == self.palette.mode:
            return
        self._build(mode)
        self._colour_app(again=True)
        self.signal.changed.emit()

    def toggle_mode(self) -> None:
        """Switch to the other mode and emit ``signal.changed``."""
        self.set_mode("dark" if self.palette.mode == "light" else "light")

    @property
    def apply_app_palette(self) -> bool:
        """Whether the theme sets the application palette to its mode (true for the shared theme)."""
        return self._apply_app_palette

    @apply_app_palette.setter
    def apply_app_palette(self, apply: bool) -> None:
        apply = bool(apply)
        if apply == self._apply_app_palette:
            return
        self._apply_app_palette = apply
        if apply:
            self._colour_app()
            return
        if self._app is not None and self._app() is not None:
            QGuiApplication.setPalette(self._app_palette_before)
        self._app = self._app_palette_before = None

    def _app_is_coloured(self):
        """True while the application palette is the theme's (a cheap check for ``useTheme``)."""
        return self._app is not None and self._app() is not None

    def _colour_app(self, again=False):
        """Sets the palette of a newly seen application, or with ``again`` of the one already coloured."""
        if not self._apply_app_palette:
            return
        app = QCoreApplication.instance()
        if not isinstance(app, QGuiApplication):
            return
        if self._app is None or self._app() is not app:
            self._app = weakref.ref(app)
            self._app_palette_before = QGuiApplication.palette()
        elif not again:
            return
        mode = self.palette.mode
        if mode not in self._app_palettes:
            self._app_palettes[mode] = create_app_palette(self.palette)
        QGuiApplication.setPalette(self._app_palettes[mode])


_theme: Theme | None = None


def useTheme() -> Theme:
    """Return the one theme shared by the whole process.

    The first call made while a ``QApplication`` exists sets the application
    palette to the theme's mode (see ``Theme.apply_app_palette``).
    """
    global _theme
    if _theme is None:
        _theme = Theme()
        _theme._apply_app_palette = True
    if not _theme._app_is_coloured():
        _theme._colour_app()
    return _theme
