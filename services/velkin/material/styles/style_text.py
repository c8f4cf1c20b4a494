"""Setting a widget's style text without needless work."""

from qtpy.QtGui import QGuiApplication
from qtpy.QtWidgets import QWidget

__all__ = ["set_style_text"]

# The application palette a widget's text was last polished under (the layer keeps it under the same name).
_PALETTE_KEY = "_vk_sheet_palette"


def set_style_text(widget: QWidget, text: str) -> bool:
    """Sets ``text`` as the style sheet of ``widget`` unless it holds that text already; True when it was set.

    The text is compared with the one the widget holds, whoever set it.
    Setting the same text again shows nothing new, yet makes Qt polish the
    widget and all its children once more. A widget that paints colours of
    the theme itself still needs ``update()`` when the text stays. A widget
    not yet polished is polished before its text changes.
    """
    held = widget.styleSheet()
    if held == text:
        if held:
            _refresh_palette(widget)
        return False
    if held:
        # Qt reads a changed text at once only for a widget that has been polished (or holds one that has); one
        # never polished would keep its reading of the earlier text and be shown with it.
        widget.ensurePolished()
    key = QGuiApplication.palette().cacheKey()
    widget.setStyleSheet(text)
    setattr(widget, _PALETTE_KEY, key)
    return True


def _refresh_palette(widget: QWidget) -> None:
    """Polishes the text ``widget`` holds again when the application palette has changed since it was polished.

    Qt's style-sheet style fixes the palette a widget inherits when it polishes the widget's text, so a new
    application palette would reach neither the widget nor the children that take its palette.
    """
    key = QGuiApplication.palette().cacheKey()
    if getattr(widget, _PALETTE_KEY, None) == key:
        return
    style = widget.style()
    style.unpolish(widget)
    style.polish(widget)
    setattr(widget, _PALETTE_KEY, key)
