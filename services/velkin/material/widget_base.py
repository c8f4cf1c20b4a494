"""Mixin shared by the styled widgets.

Use it as the second base, after the Qt widget class:
``class Chip(QFrame, PyWidgetBase)``.  The Qt class comes first in the MRO,
so the event hooks below never replace Qt's own handlers; widgets call them
explicitly (``PyWidgetBase.paintEvent(self, event)``) before the Qt handler.
"""

from qtpy.QtCore import Property, QEvent, QMetaMethod, Qt
from qtpy.QtGui import QEnterEvent, QFocusEvent, QMouseEvent, QPaintEvent, QResizeEvent

from velkin.i18n.use_translation import i18n

__all__ = ["PyWidgetBase"]


def _is_signal(widget, name):
    meta = widget.metaObject()
    for i in range(meta.methodCount()):
        method = meta.method(i)
        if method.methodType() == QMetaMethod.MethodType.Signal and method.name().data().decode() == name:
            return True
    return False


def _apply_option(widget, name, value):
    """Does with one named option what a Qt widget's constructor does: sets the Qt property or connects the
    signal of that name, and refuses anything else in the same words."""
    where = f"{type(widget).__name__}._setUpUi()"
    if widget.metaObject().indexOfProperty(name) >= 0:
        if isinstance(getattr(type(widget), name, None), Property):
            setattr(widget, name, value)
            return
        setter = getattr(widget, "set" + name[:1].upper() + name[1:], None)
        if not callable(setter):
            raise AttributeError(f"{where}: unsupported keyword '{name}'")
        setter(value)
    elif _is_signal(widget, name):
        getattr(widget, name).connect(value)
    else:
        raise AttributeError(f"{where}: '{name}' is not a Qt property or a signal")


class PyWidgetBase:
    # No __init__ of its own: PySide6's Qt constructor then treats the
    # keyword arguments it cannot use as Qt properties or signals itself, and
    # refuses an unknown one, as it does for any Qt widget. A widget that
    # keeps its options from the Qt base hands them to `_setUpUi`, which
    # treats them the same way.

    def _setUpUi(self, **kwargs):
        self.setAttribute(Qt.WidgetAttribute.WA_StyledBackground, True)
        for name, value in kwargs.items():
            _apply_option(self, name, value)

    def _on_destroyed(self):
        pass

    def _getTranslatedText(self, text):
        # A text is a translation key; a callable gives one; anything else is shown as it is.
        return i18n.translate(text)

    def paintEvent(self, event: QPaintEvent) -> None:
        return None

    def resizeEvent(self, event: QResizeEvent) -> None:
        return None

    def enterEvent(self, event: QEnterEvent) -> None:
        return None

    def leaveEvent(self, event: QEvent) -> None:
        return None

    def mousePressEvent(self, event: QMouseEvent) -> None:
        return None

    def mouseReleaseEvent(self, event: QMouseEvent) -> None:
        return None

    def focusInEvent(self, event: QFocusEvent) -> None:
        return None
