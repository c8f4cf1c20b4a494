"""Icons drawn from the SVG shipped with this package."""

import weakref

from qtpy.QtCore import QByteArray, QCoreApplication, QRectF, Qt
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
        qcolor = QColor(color or DEFAULT_ICON_COLOR)
        if not qcolor.isValid():
            raise ValueError(f"invalid icon colour {color!r}")
        # A copy shares the rendered pixmaps; adding to it later copies them first.
        super().__init__(_rendered(key, qcolor, size))
        self.key: str = key
        self.color: str | QColor | None = color


# Renders of (key, colour, size), made once each for the running application.
_RENDERS: dict[tuple[str, int, object, type], QIcon] = {}
_RENDERS_MAX = 512
_renders_app: list[weakref.ref[QCoreApplication] | None] = [None]  # held weakly: the application may go


def _rendered(key: str, qcolor: QColor, size: int) -> QIcon:
    """The icon of ``key`` in ``qcolor`` at ``size``, rendered at its first use in the running application."""
    app = QCoreApplication.instance()
    seen = _renders_app[0]
    if seen is None or seen() is not app:
        _RENDERS.clear()
        _renders_app[0] = None if app is None else weakref.ref(app)
    cache_key = (key, qcolor.rgba(), size, type(size))
    icon = _RENDERS.get(cache_key)
    if icon is None:
        icon = _render(key, qcolor, size)
        if len(_RENDERS) >= _RENDERS_MAX:
            _RENDERS.clear()
        _RENDERS[cache_key] = icon
    return icon


def _render(key: str, qcolor: QColor, size: int) -> QIcon:
    icon = QIcon()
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
        icon.addPixmap(pixmap)
    return icon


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
