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
    def __init__(self, *args, **kwargs):
        # PySide6's Qt constructor calls this with whatever keyword arguments
        # it did not consume itself; passing them on to object() would fail.
        pass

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
