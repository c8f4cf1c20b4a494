"""Icons drawn from the SVG shipped with this package."""

from qtpy.QtCore import QByteArray, QRectF, Qt
from qtpy.QtGui import QColor, QIcon, QPainter, QPixmap
from qtpy.QtSvg import QSvgRenderer

from ._svg import SVG_ICONS

__all__ = ["DEFAULT_ICON_COLOR", "PyIconify", "Iconify", "svg_for"]

DEFAULT_ICON_COLOR = "#757575"


def svg_for(key: str, color: str | QColor | None = None) -> str:
    """Return the SVG text of ``key`` drawn in ``color``; ``KeyError`` if unknown."""
    try:
        svg = SVG_ICONS[key]
    except KeyError:
        raise KeyError(f"unknown icon key {key!r}") from None
    return svg.replace("currentColor", QColor(color or DEFAULT_ICON_COLOR).name())


class PyIconify(QIcon):
    """A ``QIcon`` of a built-in icon in one colour.

    Needs a ``QGuiApplication``, since it renders pixmaps.
    """

    def __init__(self, key: str, color: str | QColor | None = None, size: int = 24) -> None:
        super().__init__()
        qcolor = QColor(color or DEFAULT_ICON_COLOR)
        if not qcolor.isValid():
            raise ValueError(f"invalid icon colour {color!r}")
        self.key: str = key
        self.color: str | QColor | None = color
        renderer = QSvgRenderer(QByteArray(svg_for(key, qcolor.name()).encode()))
        # A double-size pixmap keeps the icon sharp on high-density screens.
        for side in (size, 2 * size):
            pixmap = QPixmap(side, side)
            pixmap.fill(Qt.GlobalColor.transparent)
            painter = QPainter(pixmap)
            painter.setRenderHint(QPainter.RenderHint.Antialiasing)
            painter.setOpacity(qcolor.alphaF())
            renderer.render(painter, QRectF(0, 0, side, side))
            painter.end()
            self.addPixmap(pixmap)


class Iconify:
    """Names a built-in icon for ``IconButton``; without a colour the button picks one.

    ``qicon(color)`` draws it in ``color``, else in its own colour, else grey.
    """

    def __init__(self, key: str, color: str | QColor | None = None) -> None:
        if key not in SVG_ICONS:
            raise KeyError(f"unknown icon key {key!r}")
        self.key: str = key
        self.color: str | QColor | None = color

    def qicon(self, color: str | QColor | None = None) -> PyIconify:
        return PyIconify(self.key, color or self.color)
