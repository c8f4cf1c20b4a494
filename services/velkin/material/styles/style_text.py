"""Setting a widget's style text without needless work."""

from qtpy.QtGui import QGuiApplication
from qtpy.QtWidgets import QWidget

__all__ = ["set_style_text"]

# What a widget's text was last polished under (the layer keeps it under the same name).
_POLISH_KEY = "_vk_sheet_polish"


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
            _refresh(widget)
        return False
    if held:
        # Qt reads a changed text at once only for a widget that has been polished (or holds one that has); one
        # never polished would keep its reading of the earlier text and be shown with it.
        widget.ensurePolished()
    key = _polish_key(widget)
    widget.setStyleSheet(text)
    setattr(widget, _POLISH_KEY, key)
    return True


def _polish_key(widget: QWidget) -> tuple[int, bool]:
    return QGuiApplication.palette().cacheKey(), widget.isRightToLeft()


def _refresh(widget: QWidget) -> None:
    """Polishes the text ``widget`` holds again when the application palette or its direction has changed since.

    Qt's style-sheet style fixes, when it polishes a widget's text, the palette the widget inherits and the sides
    its box is laid out on, so neither a new application palette nor a new direction would reach the widget (or
    the children that take its palette) otherwise.
    """
    key = _polish_key(widget)
    seen = getattr(widget, _POLISH_KEY, None)
    if seen == key:
        return
    if isinstance(seen, tuple) and seen[1:] == key[1:]:
        # The palette alone: the widget's own polish takes it up.
        style = widget.style()
        style.unpolish(widget)
        style.polish(widget)
    else:
        # Qt keeps its reading of the text, box included, until the text is set again; Qt's own setter, since the
        # text stays what it was.
        QWidget.setStyleSheet(widget, widget.styleSheet())
    setattr(widget, _POLISH_KEY, key)
