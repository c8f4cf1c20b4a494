"""Mixin shared by the styled widgets.

Use it as the second base, after the Qt widget class:
``class Chip(QFrame, PyWidgetBase)``.  The Qt class comes first in the MRO,
so the event hooks below never replace Qt's own handlers; widgets call them
explicitly (``PyWidgetBase.paintEvent(self, event)``) before the Qt handler.
"""

from qtpy.QtCore import Qt

from velkin.i18n.use_translation import i18n

__all__ = ["PyWidgetBase"]


class PyWidgetBase:
    # No __init__ of its own: PySide6's Qt constructor then treats the
    # keyword arguments it cannot use as Qt properties or signals itself, and
    # refuses an unknown one, as it does for any Qt widget.

    def _setUpUi(self, **kwargs):
        self.setAttribute(Qt.WidgetAttribute.WA_StyledBackground, True)

    def _on_destroyed(self):
        pass

    def _getTranslatedText(self, text):
        # A text is a translation key; a callable gives one; anything else is shown as it is.
        return i18n.translate(text)

    def paintEvent(self, event):
        return None

    def resizeEvent(self, event):
        return None

    def enterEvent(self, event):
        return None

    def leaveEvent(self, event):
        return None

    def mousePressEvent(self, event):
        return None

    def mouseReleaseEvent(self, event):
        return None

    def focusInEvent(self, event):
        return None
