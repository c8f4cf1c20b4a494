# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, ClassVar, overload
from PySide6.QtCore import QMetaObject, Qt, Signal
from PySide6.QtGui import QMouseEvent, QPainter
from PySide6.QtWidgets import QProxyStyle, QSlider, QStyle, QStyleOptionSlider, QWidget

class SliderHandle(QWidget):
    """Slider handle """
    pressed: ClassVar[Signal]  # pressed()
    released: ClassVar[Signal]  # released()
    def __init__(self, parent: QSlider) -> None: ...
    @property
    def radius(self) -> int: ...
    @radius.setter
    def radius(self, r) -> None: ...
    def enterEvent(self, e): ...
    def leaveEvent(self, e): ...
    def mousePressEvent(self, e): ...
    def mouseReleaseEvent(self, e): ...
    def paintEvent(self, e): ...
    staticMetaObject: ClassVar[QMetaObject]


class Slider(QSlider):
    """A painted slider with an animated round handle; it can be clicked

    Constructors
    ------------
    * Slider(`parent`: QWidget = None)
    * Slider(`orientation`: Qt.Orientation, `parent`: QWidget = None)
    """
    handle: SliderHandle
    clicked: ClassVar[Signal]  # clicked(int)
    @overload
    def __init__(self, parent: QWidget | None = None) -> None: ...
    @overload
    def __init__(self, orientation: Qt.Orientation, /, parent: QWidget | None = None) -> None: ...
    def setOrientation(self, orientation: Qt.Orientation) -> None: ...
    def mousePressEvent(self, e: QMouseEvent): ...
    def mouseMoveEvent(self, e: QMouseEvent): ...
    def resizeEvent(self, e): ...
    def paintEvent(self, e): ...
    @property
    def grooveLength(self) -> Any: ...
    staticMetaObject: ClassVar[QMetaObject]


class ClickableSlider(QSlider):
    """A slider can be clicked """
    clicked: ClassVar[Signal]  # clicked(int)
    @overload
    def __init__(self, parent: QWidget | None = None, **kwargs) -> None: ...
    @overload
    def __init__(self, orientation: Qt.Orientation, /, parent: QWidget | None = None, **kwargs) -> None: ...
    def mousePressEvent(self, e: QMouseEvent): ...
    def paintEvent(self, e): ...
    staticMetaObject: ClassVar[QMetaObject]


class HollowHandleStyle(QProxyStyle):
    """Hollow handle style """
    def __init__(self, config: dict | None = None) -> None: ...
    def subControlRect(
        self,
        cc: QStyle.ComplexControl,
        opt: QStyleOptionSlider,
        sc: QStyle.SubControl,
        widget: QSlider,
    ): ...
    def drawComplexControl(
        self,
        cc: QStyle.ComplexControl,
        opt: QStyleOptionSlider,
        painter: QPainter,
        widget: QSlider,
    ): ...
    staticMetaObject: ClassVar[QMetaObject]
