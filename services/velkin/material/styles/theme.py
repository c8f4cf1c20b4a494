"""The process-wide theme."""

import weakref
from typing import Any, ClassVar

from qtpy.QtCore import QCoreApplication, QObject, Signal
from qtpy.QtGui import QGuiApplication, QPalette
from qtpy.QtWidgets import QApplication

from velkin.common.lasting import Lasting, is_app_thread, on_app_thread

from .app_palette import create_app_palette, create_check_box_palette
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
    application palette to its mode (and a class palette for ``QCheckBox``, so
    that a check box's frame reads on the window), so plain windows, dialogs
    and Qt's own widgets match the themed ones. An application that keeps a
    palette of its own sets ``apply_app_palette = False``: the palette the
    application had before comes back, and the theme leaves it alone from then
    on. A palette set on a single widget is never touched either way.

    The theme outlives the application: after its ``QApplication`` is
    deleted and another made, the shared theme colours the new one at its
    next use, and widgets built there follow its mode changes.
    """

    def __init__(self, mode: Mode = "light") -> None:
        self._signal: Lasting[ThemeSignal] = Lasting(ThemeSignal)
        self.typography: Typography = create_typography()
        self._apply_app_palette = False
        self._app: weakref.ref[QCoreApplication] | None = None  # the application whose palette is ours
        self._app_palette_before: QPalette | None = None
        self._app_palettes: dict[str, tuple[QPalette, QPalette]] = {}
        self.palette: Palette = create_palette(mode)
        self.components: dict[str, Any] = create_components(self.palette)

    @property
    def signal(self) -> ThemeSignal:
        """The ``ThemeSignal`` whose ``changed`` follows every mode change.

        It outlives the ``QApplication``: deleting the application and
        making another gives a new one, which the widgets of the new
        application connect to.
        """
        return self._signal.get()

    @property
    def mode(self) -> Mode:
        return self.palette.mode

    @property
    def paper_colors(self) -> tuple[str, ...]:
        """The ``background.paper`` colour of every mode, light first.

        A colour drawn on the paper that must stay readable when the mode
        changes (a chart's bars) is measured against each of these.
        """
        return _PAPER_COLORS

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
        # Everything that can fail comes first, so a switch does all its steps or none.
        signal = self.signal
        palette = create_palette(mode)
        components = create_components(palette)
        self._app_palettes_for(palette)
        self.palette, self.components = palette, components
        # Widgets and the application palette are touched on the application's thread only.
        on_app_thread(lambda: self._announce(signal))

    def _announce(self, signal: ThemeSignal) -> None:
        self._colour_app(again=True)
        signal.changed.emit()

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
        if self._app_is_coloured() and self._app_palette_before is not None:
            # Only the application the palette was taken from gets it back.
            on_app_thread(lambda before=self._app_palette_before: QGuiApplication.setPalette(before))
        self._app = self._app_palette_before = None

    def _app_is_coloured(self) -> bool:
        """True while the palette of the running application is the theme's (a cheap check for ``useTheme``)."""
        return self._app is not None and self._app() is QCoreApplication.instance()

    def _app_palettes_for(self, palette: Palette) -> tuple[QPalette, QPalette]:
        """The application palette and the check box palette of a theme palette's mode, made once per mode."""
        mode = palette.mode
        if mode not in self._app_palettes:
            whole = create_app_palette(palette)
            self._app_palettes[mode] = whole, create_check_box_palette(whole)
        return self._app_palettes[mode]

    def _colour_app(self, again: bool = False) -> None:
        """Sets the palette of a newly seen application, or with ``again`` of the one already coloured."""
        if not self._apply_app_palette:
            return
        app = QCoreApplication.instance()
        if not isinstance(app, QGuiApplication):
            return
        if not is_app_thread():
            on_app_thread(lambda: self._colour_app(again))
            return
        if self._app is None or self._app() is not app:
            self._app = weakref.ref(app)
            self._app_palette_before = QGuiApplication.palette()
        elif not again:
            return
        whole, check_boxes = self._app_palettes_for(self.palette)
        QGuiApplication.setPalette(whole)  # Qt drops the class palettes set before
        if isinstance(app, QApplication):
            QApplication.setPalette(check_boxes, "QCheckBox")


_PAPER_COLORS = tuple(create_palette(mode).background.paper for mode in MODES)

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
