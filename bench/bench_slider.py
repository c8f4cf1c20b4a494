"""Slider benchmark: ratios measured side by side in one run.

10,000 setValue calls over the range 0..10,000 on a shown Slider, against
the same slider steps written in Python: a QSlider subclass whose slot reads
the value, the range and the width and moves its handle (target <= 1.0).

Then constructing a Slider and a ClickableSlider against Python twins that
build the same handle, animation, connections and focus behaviour (target
<= 1.0). The jump-to-click slider is little more than Qt's own QSlider: its
twin has no constructor of its own at all, while ours checks the parent and
an orientation given by name before handing on to QSlider's, so the two
read about even. At construction ours sets nothing the twin does not (no
accessible name, cursor, style text or focus policy of its own: its focus
ring is painted), so the twin is fair as it stands. About nine tenths of
building either is the binding's own work for any QSlider subclass (it
gives each new object an instance of every signal its classes declare);
what ours adds is its checks and the call into its constructor, about 2 %
of the instructions, and no line can read below what building the twin
costs with nothing added.

The two are timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import time

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Property, QCoreApplication, QPropertyAnimation, Qt, Signal  # noqa: E402
from qtpy.QtGui import QPainter  # noqa: E402
from qtpy.QtWidgets import QApplication, QSlider, QWidget  # noqa: E402

from velkin.material.widgets.slider import ClickableSlider, Slider  # noqa: E402

from harness import construct_vs_twin, report, side_by_side  # noqa: E402

STEPS = 10_000


class PythonHandle(QWidget):
    def __init__(self, parent):
        super().__init__(parent=parent)
        self.setFixedSize(22, 22)

    def paintEvent(self, e):
        QPainter(self).drawEllipse(self.rect().adjusted(1, 1, -1, -1))


class HandlePlacing:
    """How a Python slider keeps its handle where its value is on the track."""

    @property
    def grooveLength(self):
        length = self.width() if self.orientation() == Qt.Orientation.Horizontal else self.height()
        return length - self.handle.width()

    def _adjustHandlePos(self):
        total = max(self.maximum() - self.minimum(), 1)
        delta = int((self.value() - self.minimum()) / total * self.grooveLength)
        if self.orientation() == Qt.Orientation.Vertical:
            self.handle.move(0, delta)
        else:
            self.handle.move(delta, 0)

    def resizeEvent(self, e):
        self._adjustHandlePos()


class PythonSlider(HandlePlacing, QSlider):
    """What Slider does on every value change, written in Python."""

    def __init__(self, orientation):
        super().__init__(orientation)
        self.handle = PythonHandle(self)
        self.setMinimumHeight(22)
        self.valueChanged.connect(self._adjustHandlePos)
        self.rangeChanged.connect(self._adjustHandlePos)


class TwinHandle(QWidget):
    """The painted slider's handle written in Python: a 22-pixel disc whose radius animates."""

    pressed = Signal()
    released = Signal()

    def __init__(self, parent):
        super().__init__(parent=parent)
        self.setFixedSize(22, 22)
        self._radius = 5
        self.radiusAni = QPropertyAnimation(self, b"radius", self)
        self.radiusAni.setDuration(100)

    def getRadius(self):
        return self._radius

    def setRadius(self, r):
        self._radius = r
        self.update()

    radius = Property(int, getRadius, setRadius)

    def _startAni(self, radius):
        self.radiusAni.stop()
        self.radiusAni.setStartValue(self.radius)
        self.radiusAni.setEndValue(radius)
        self.radiusAni.start()

    def enterEvent(self, e):
        self._startAni(6)

    def leaveEvent(self, e):
        self._startAni(5)

    def mousePressEvent(self, e):
        self._startAni(4)
        self.pressed.emit()

    def mouseReleaseEvent(self, e):
        self._startAni(6)
        self.released.emit()

    def paintEvent(self, e):
        painter = QPainter(self)
        painter.setRenderHints(QPainter.RenderHint.Antialiasing)
        painter.drawEllipse(self.rect().adjusted(1, 1, -1, -1))
        painter.end()


class TwinSlider(HandlePlacing, QSlider):
    """Slider(orientation) written in Python: the handle, its connections and its place on the track."""

    clicked = Signal(int)

    def __init__(self, orientation, parent=None):
        super().__init__(orientation, parent=parent)
        self.handle = TwinHandle(self)
        self.setOrientation(self.orientation())
        self.handle.pressed.connect(self.sliderPressed)
        self.handle.released.connect(self.sliderReleased)
        self.valueChanged.connect(self._adjustHandlePos)
        self.rangeChanged.connect(self._adjustHandlePos)

    def setOrientation(self, orientation):
        QSlider.setOrientation(self, orientation)
        if orientation == Qt.Orientation.Horizontal:
            self.setMinimumHeight(22)
        else:
            self.setMinimumWidth(22)
        self._adjustHandlePos()


class TwinClickableSlider(QSlider):
    """ClickableSlider(orientation) written in Python: a QSlider that reports its clicks."""

    clicked = Signal(int)

    def mousePressEvent(self, e):
        super().mousePressEvent(e)
        self.clicked.emit(self.value())

    def paintEvent(self, e):
        super().paintEvent(e)


def shown(cls):
    w = cls(Qt.Orientation.Horizontal)
    w.setRange(0, STEPS)
    w.resize(422, 22)
    w.show()
    QCoreApplication.processEvents()
    return w


def sweep(slider):
    def run():
        slider.setValue(0)
        start = time.perf_counter()
        for value in range(1, STEPS + 1):
            slider.setValue(value)
        elapsed = time.perf_counter() - start
        QCoreApplication.processEvents()  # the repaints they asked for, outside the timing
        return elapsed

    return run


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    ours, python = shown(Slider), shown(PythonSlider)
    for _ in range(3):
        sweep(ours)()
        sweep(python)()
    ok = report("10,000 setValue on a shown Slider / Python slider",
                *side_by_side(sweep(ours), sweep(python), 15, self_timed=True), target=1.0)
    horizontal = Qt.Orientation.Horizontal
    ok &= construct_vs_twin("construct Slider / Python twin", lambda: Slider(horizontal), lambda: TwinSlider(horizontal))
    ok &= construct_vs_twin("construct ClickableSlider / Python twin", lambda: ClickableSlider(horizontal),
                            lambda: TwinClickableSlider(horizontal))
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
