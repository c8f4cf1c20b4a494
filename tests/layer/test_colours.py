"""What the layer takes for a colour and for a brush: what Qt paints with, told from what it paints black."""
import pytest
from qtpy.QtCore import QSize, Qt
from qtpy.QtGui import QBrush, QColor, QImage, QLinearGradient, QPainter, QPixmap


@pytest.mark.parametrize("value, colour, brush", [
    (QColor("#1976d2"), "colour", "colour"),
    (QColor(), "no colour", "no colour"),
    (Qt.GlobalColor.red, "colour", "colour"),
    ("red", "colour", "colour"),
    ("#1976D2", "colour", "colour"),
    ("#zzzzzz", "no colour", "no colour"),
    ("", "no colour", "no colour"),
    ("r\ud800d", "no colour", "no colour"),
    ("rouge", "no colour", "no colour"),
    (0x336699, "colour", "colour"),
    (0xFFFFFFFF, "colour", "colour"),
    (2**32, "no colour", "no colour"),
    (-1, "no colour", "no colour"),
    (True, "wrong type", "wrong type"),
    (1.5, "wrong type", "wrong type"),
    (None, "wrong type", "wrong type"),
    ((1, 2, 3), "wrong type", "wrong type"),
    (QSize(1, 1), "wrong type", "wrong type"),
    (QBrush(Qt.GlobalColor.blue), "wrong type", "colour"),
    (QLinearGradient(0, 0, 1, 1), "wrong type", "colour"),
    (Qt.BrushStyle.Dense3Pattern, "wrong type", "colour"),
])
def test_colour_and_brush_values(probe, qapp, value, colour, brush):
    assert probe.Probe().colour_kinds(value) == (colour, brush)


def test_pictures_are_brushes(probe, qapp):
    for picture in (QPixmap(2, 2), QImage(2, 2, QImage.Format.Format_RGB32)):
        assert probe.Probe().colour_kinds(picture) == ("wrong type", "colour")


@pytest.mark.parametrize("value, expected", [
    ("red", QColor("red")),
    (0x336699, QColor(0x336699)),
    (Qt.GlobalColor.blue, QColor(Qt.GlobalColor.blue)),
    (QColor(1, 2, 3), QColor(1, 2, 3)),
    (QBrush(QColor("green")), QColor("green")),
])
def test_every_colour_value_paints_as_a_brush(probe, qapp, value, expected):
    brush = probe.Probe().as_brush(value)
    assert isinstance(brush, QBrush) and brush.color() == expected
    image = QImage(2, 2, QImage.Format.Format_ARGB32)
    image.fill(0)
    painter = QPainter(image)
    painter.fillRect(image.rect(), brush)
    painter.end()
    assert image.pixelColor(0, 0) == expected


def test_brush_kinds_stay_what_they_are(probe, qapp):
    gradient = QLinearGradient(0, 0, 1, 1)
    assert probe.Probe().as_brush(gradient).gradient() is not None
    assert probe.Probe().as_brush(Qt.BrushStyle.Dense3Pattern).style() == Qt.BrushStyle.Dense3Pattern
    assert not probe.Probe().as_brush(QPixmap(2, 2)).texture().isNull()
