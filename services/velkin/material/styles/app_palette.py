"""The application palette made from the theme's colours.

Plain Qt widgets (windows, dialogs, labels, push buttons, combo boxes) take
their colours from the application palette, so the theme sets it to match
its mode; themed widgets then sit on a background of their own mode.
"""

from qtpy.QtGui import QColor, QPalette

from .create_theme.palette import Palette

__all__ = ["mix", "create_app_palette", "create_check_box_palette"]

_Role = QPalette.ColorRole
_Group = QPalette.ColorGroup

# Qt's own frames, bevels and check boxes draw their edges in Mid, Dark and
# Shadow. Each is the text colour laid over the window, far enough to read at
# 3:1 or better against Window (Qt's own bevel shades vanish on a dark window).
_EDGE_AMOUNTS: dict[str, tuple[float, float, float]] = {"light": (0.50, 0.62, 0.75), "dark": (0.40, 0.45, 0.50)}


def mix(color: str | QColor, base: str | QColor, amount: float) -> QColor:
    """``color`` laid over ``base`` at ``amount`` opacity, as an opaque ``QColor``."""
    a, b = QColor(color), QColor(base)
    return QColor(
        round(a.red() * amount + b.red() * (1 - amount)),
        round(a.green() * amount + b.green() * (1 - amount)),
        round(a.blue() * amount + b.blue() * (1 - amount)),
    )


def create_app_palette(palette: Palette) -> QPalette:
    """Return the ``QPalette`` for a theme palette: its surfaces, text and accent colours, disabled group included."""
    light = palette.mode == "light"
    text = QColor(palette.text.primary)
    window = QColor(palette.background.paper)
    # Text fields sit a shade apart from the window: white in light mode,
    # the deeper background in dark mode.
    base = window if light else QColor(palette.background.main)
    button = mix(text, window, 0.08)
    # Builds the bevel shades (Light, Dark, Mid, Shadow) from the button colour.
    qpalette = QPalette(button, window)
    on_primary = QColor("#FFFFFF" if light else "#121212")
    tooltip = QColor(palette.grey._700)
    for role, color in (
        (_Role.Window, window),
        (_Role.WindowText, text),
        (_Role.Base, base),
        (_Role.AlternateBase, mix(text, base, 0.04)),
        (_Role.Text, text),
        (_Role.Button, button),
        (_Role.ButtonText, text),
        (_Role.BrightText, QColor(palette.error.main)),
        (_Role.Highlight, QColor(palette.primary.main)),
        (_Role.HighlightedText, on_primary),
        (_Role.Accent, QColor(palette.primary.main)),
        (_Role.Link, QColor(palette.primary.main)),
        (_Role.LinkVisited, QColor(palette.secondary.main)),
        (_Role.PlaceholderText, QColor(palette.text.secondary)),
        (_Role.ToolTipBase, tooltip),
        (_Role.ToolTipText, QColor("#FFFFFF")),
    ):
        qpalette.setColor(role, color)
    faded = mix(text, window, 0.38)
    for role in (_Role.WindowText, _Role.Text, _Role.ButtonText, _Role.HighlightedText, _Role.PlaceholderText):
        qpalette.setColor(_Group.Disabled, role, faded)
    for role in (_Role.Highlight, _Role.Accent):
        qpalette.setColor(_Group.Disabled, role, mix(text, window, 0.12))
    qpalette.setColor(_Group.Disabled, _Role.Button, mix(text, window, 0.04))
    for role, amount in zip((_Role.Mid, _Role.Dark, _Role.Shadow), _EDGE_AMOUNTS[palette.mode]):
        qpalette.setColor(role, mix(text, window, amount))
    return qpalette


def create_check_box_palette(app_palette: QPalette) -> QPalette:
    """Return the class palette of Qt's check boxes for an application palette.

    The Fusion style draws a check box's frame from the Window colour,
    darkened by about a fifth, which all but vanishes on a dark window. This
    palette's Window is the Mid shade lightened by as much, so that the frame
    comes out in Mid, at 3:1 or better against the window behind it. A check
    box fills no background of its own, so nothing else shows this Window.
    """
    qpalette = QPalette(app_palette)
    qpalette.setColor(_Role.Window, app_palette.color(_Role.Mid).lighter(127))
    return qpalette
