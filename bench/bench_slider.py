"""Slider benchmark: ratios measured side by side in one run.

10,000 setValue calls over the range 0..10,000 on a shown Slider, against
the same slider steps written in Python: a QSlider subclass whose slot reads
the value, the range and the width and moves its handle (target <= 1.0).

The two are timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import time

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QCoreApplication, Qt  # noqa: E402
from qtpy.QtGui import QPainter  # noqa: E402
from qtpy.QtWidgets import QApplication, QSlider, QWidget  # noqa: E402

from velkin.material.widgets.slider import Slider  # noqa: E402

from harness import report, side_by_side  # noqa: E402

STEPS = 10_000


class PythonHandle(QWidget):
    def __init__(self, parent):
        super().__init__(parent=parent)
        self.setFixedSize(22, 22)

    def paintEvent(self, e):
        QPainter(self).drawEllipse(self.rect().adjusted(1, 1, -1, -1))


class PythonSlider(QSlider):
    """What Slider does on every value change, written in Python."""

    def __init__(self, orientation):
        super().__init__(orientation)
        self.handle = PythonHandle(self)
        self.setMinimumHeight(22)
        self.valueChanged.connect(self._adjustHandlePos)
        self.rangeChanged.connect(self._adjustHandlePos)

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
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
