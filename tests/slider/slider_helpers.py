"""Pointer and signal helpers for the slider tests."""
from qtpy.QtCore import QPoint, Qt
from qtpy.QtTest import QTest


def press(widget, x, y, button=Qt.MouseButton.LeftButton):
    QTest.mousePress(widget, button, Qt.KeyboardModifier.NoModifier, QPoint(x, y))


def release(widget, x, y, button=Qt.MouseButton.LeftButton):
    QTest.mouseRelease(widget, button, Qt.KeyboardModifier.NoModifier, QPoint(x, y))


def recorder(signal):
    seen = []
    signal.connect(lambda *args: seen.append(args[0] if args else None))
    return seen
