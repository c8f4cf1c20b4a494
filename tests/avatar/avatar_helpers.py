"""Reading avatars and groups back in tests."""
from qtpy.QtGui import QColor

# The colour text discs get in tests, in place of a random one.
DISC = "#123456"


def pixel(widget, x, y):
    """The colour at (x, y) of the widget as it paints now, as "#rrggbb" (alpha 0 gives "none")."""
    colour = widget.grab().toImage().pixelColor(x, y)
    return "none" if colour.alpha() == 0 else colour.name()


def close(colour, expected, tolerance=3):
    a, b = QColor(colour), QColor(expected)
    return all(abs(p - q) <= tolerance for p, q in zip(a.getRgb()[:3], b.getRgb()[:3]))


def row(group):
    layout = group.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def framed(qtbot, *widgets):
    """A shown, active window: a "before" button, the widgets, an "after" button; focus on "before"."""
    from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    before, after = QPushButton("before"), QPushButton("after")
    for widget in (before, *widgets, after):
        layout.addWidget(widget)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    qtbot.waitUntil(window.isActiveWindow)
    before.setFocus()
    return window, before, after


def focus_walk(qtbot, widget, key, count):
    """The widgets that hold the focus after each of `count` presses of `key`, starting at `widget`."""
    window, seen = widget.window(), []
    for _ in range(count):
        qtbot.keyClick(window.focusWidget(), key)
        seen.append(window.focusWidget())
    return seen
