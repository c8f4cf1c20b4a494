import pytest
from qtpy.QtGui import QColor, QImage

import velkin.material.avatar.avatar as avatar_module
from velkin.material.avatar import Avatar
from velkin.material.tostrel import Tostrel

from avatar_helpers import DISC


@pytest.fixture(autouse=True)
def pinned_disc_colour(monkeypatch):
    """Text discs get DISC instead of a random colour, so pixels are known."""
    monkeypatch.setattr(avatar_module, "get_random_flat_ui_color", lambda: DISC)


@pytest.fixture
def avatar(qtbot):
    """Builds an Avatar owned by the test."""

    def make(*args, **props):
        widget = Avatar(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


@pytest.fixture
def group(qtbot):
    """Builds a Tostrel owned by the test."""

    def make(*args, **props):
        widget = Tostrel(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


@pytest.fixture
def image_file(tmp_path):
    """Writes a PNG of the given size whose left and right halves (or top and
    bottom halves) have the given colours; returns its path."""

    def write(width, height, first, second, split="left-right", name="image.png"):
        image = QImage(width, height, QImage.Format.Format_ARGB32)
        image.fill(QColor(first))
        for y in range(height):
            for x in range(width):
                if (split == "left-right" and x >= width // 2) or (split == "top-bottom" and y >= height // 2):
                    image.setPixelColor(x, y, QColor(second))
        path = str(tmp_path / name)
        assert image.save(path)
        return path

    return write
