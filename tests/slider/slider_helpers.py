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


def frames(tb):
    """The function names along a traceback, outermost first."""
    names = []
    while tb is not None:
        names.append(tb.tb_frame.f_code.co_name)
        tb = tb.tb_next
    return names
