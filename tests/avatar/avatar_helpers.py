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
