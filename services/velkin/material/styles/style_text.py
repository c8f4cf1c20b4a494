"""Setting a widget's style text without needless work."""

from qtpy.QtWidgets import QWidget

__all__ = ["set_style_text"]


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
        return False
    if held:
        # Qt reads a changed text at once only for a widget that has been polished (or holds one that has); one
        # never polished would keep its reading of the earlier text and be shown with it.
        widget.ensurePolished()
    widget.setStyleSheet(text)
    return True
