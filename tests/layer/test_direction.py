"""Following a layout direction: telling its change, and mirroring an icon that points along the layout."""
import pytest
from qtpy.QtCore import QEvent, QSize, Qt
from qtpy.QtGui import QColor, QIcon, QPixmap


@pytest.mark.parametrize("kind, is_change", [
    (QEvent.Type.LayoutDirectionChange, True), (QEvent.Type.StyleChange, False), (QEvent.Type.LocaleChange, False),
])
def test_a_direction_change_is_told_apart(probe, kind, is_change):
    assert probe.is_direction_change(QEvent(kind)) is is_change


def left_column(side):
    """An icon of `side` pixels whose left column alone is painted."""
    pixmap = QPixmap(side, side)
    pixmap.fill(Qt.GlobalColor.transparent)
    image = pixmap.toImage()
    for y in range(side):
        image.setPixelColor(0, y, QColor("#ff0000"))
    return QPixmap.fromImage(image)


def test_an_icon_is_mirrored_at_its_size_and_twice_it(probe, qapp):
    icon = QIcon()
    for side in (12, 24):
        icon.addPixmap(left_column(side))
    mirrored = probe.mirrored_icon(icon, QSize(12, 12))
    for side in (12, 24):
        image = mirrored.pixmap(side, side).toImage()
        assert image.size() == QSize(side, side)
        assert [image.pixelColor(x, side // 2).alpha() > 0 for x in (0, side - 1)] == [False, True]


def test_an_empty_icon_stays_empty(probe, qapp):
    assert probe.mirrored_icon(QIcon(), QSize(12, 12)).isNull()
