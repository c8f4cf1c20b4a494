# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, ClassVar, overload
from PySide6.QtCore import QEvent, QMetaObject, QRect, Qt, Signal
from PySide6.QtGui import QEnterEvent, QMouseEvent, QPaintEvent, QPainter, QResizeEvent
from PySide6.QtWidgets import QProxyStyle, QSlider, QStyle, QStyleOptionSlider, QWidget

class SliderHandle(QWidget):
    """Slider handle """
    pressed: ClassVar[Signal]  # pressed()
    released: ClassVar[Signal]  # released()
    def __init__(self, parent: QSlider) -> None: ...
    @property
    def radius(self) -> int: ...
    @radius.setter
    def radius(self, r: int) -> None: ...
    def enterEvent(self, e: QEnterEvent) -> None: ...
    def leaveEvent(self, e: QEvent) -> None: ...
    def mousePressEvent(self, e: QMouseEvent) -> None: ...
    def mouseReleaseEvent(self, e: QMouseEvent) -> None: ...
    def paintEvent(self, e: QPaintEvent) -> None: ...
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
    def mousePressEvent(self, e: QMouseEvent) -> None: ...
    def mouseMoveEvent(self, e: QMouseEvent) -> None: ...
    def resizeEvent(self, e: QResizeEvent) -> None: ...
    def changeEvent(self, e: QEvent) -> None: ...
    def setInvertedAppearance(self, inverted: bool) -> None: ...
    def paintEvent(self, e: QPaintEvent) -> None: ...
    @property
    def grooveLength(self) -> int: ...
    staticMetaObject: ClassVar[QMetaObject]


class ClickableSlider(QSlider):
    """A slider can be clicked """
    clicked: ClassVar[Signal]  # clicked(int)
    def __init__(
        self,
        parent_or_orientation: QWidget | Qt.Orientation | None = None,
        parent: QWidget | None = None,
        **kwargs: Any,
    ) -> None:
        """ClickableSlider(parent: QWidget = None, **kwargs)
        ClickableSlider(orientation: Qt.Orientation, parent: QWidget = None, **kwargs)
        """
        ...
    def mousePressEvent(self, e: QMouseEvent) -> None: ...
    def paintEvent(self, e: QPaintEvent) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]


class HollowHandleStyle(QProxyStyle):
    """Hollow handle style """
    config: dict[Any, Any]
    def __init__(self, config: dict[str, Any] | None = None) -> None: ...
    def subControlRect(
        self,
        cc: QStyle.ComplexControl,
        opt: QStyleOptionSlider,
        sc: QStyle.SubControl,
        widget: QSlider,
    ) -> QRect: ...
    def drawComplexControl(
        self,
        cc: QStyle.ComplexControl,
        opt: QStyleOptionSlider,
        painter: QPainter,
        widget: QSlider,
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
