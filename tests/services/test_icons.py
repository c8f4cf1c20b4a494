import importlib
import random
import sys
import types

import pytest
from qtpy.QtGui import QColor

from velkin._____assets import ASSETS
from velkin.material.py_iconify import Iconify, PyIconify
from velkin.material.system.color_manipulator import FLAT_UI_COLORS, get_random_flat_ui_color
from velkin.velkin_assets import VELKIN_ASSETS

KEYS = sorted(set(vars(ASSETS.ICONS).values()) | set(vars(VELKIN_ASSETS.ICONS).values()))


@pytest.mark.parametrize("key", KEYS)
def test_every_registered_icon_renders(qtbot, key):
    icon = PyIconify(key)
    assert not icon.isNull()
    assert not icon.pixmap(24).toImage().isNull()


def test_icon_is_drawn_in_requested_colour(qtbot):
    image = PyIconify(VELKIN_ASSETS.ICONS.MINUS, "#FF0000").pixmap(24).toImage()
    assert image.pixelColor(12, 12).name() == "#ff0000"
    assert image.pixelColor(12, 2).alpha() == 0
    assert Iconify("minus", "#00FF00").qicon().pixmap(24).toImage().pixelColor(12, 12).name() == "#00ff00"
    assert Iconify("minus", "#00FF00").qicon("#0000FF").pixmap(24).toImage().pixelColor(12, 12).name() == "#0000ff"


@pytest.mark.parametrize("make", [PyIconify, Iconify])
def test_unknown_key_raises_key_error(qtbot, make):
    with pytest.raises(KeyError, match="no-such-icon"):
        make("no-such-icon")


@pytest.mark.parametrize("package, module, name", [
    ("velkin.material.avatar", "avatar", "Avatar"),
    ("velkin.material.pagination", "ostrikel", "Pagination"),
])
def test_widget_packages_re_export_lazily(monkeypatch, package, module, name):
    pkg = importlib.import_module(package)
    cached = vars(pkg).pop(name, None)  # an earlier import through the package keeps the real class
    fake = types.ModuleType(f"{package}.{module}")
    setattr(fake, name, type(name, (), {}))
    monkeypatch.setitem(sys.modules, fake.__name__, fake)
    try:
        assert getattr(pkg, name) is getattr(fake, name)
        with pytest.raises(AttributeError):
            pkg.NoSuchWidget
    finally:
        vars(pkg).pop(name, None)
        if cached is not None:
            setattr(pkg, name, cached)


def test_random_flat_ui_colour():
    random.seed(1)
    colours = {get_random_flat_ui_color() for _ in range(200)}
    assert colours <= set(FLAT_UI_COLORS) and len(colours) > 1
    assert all(QColor(c).isValid() for c in FLAT_UI_COLORS)


def _luminance(colour):
    def channel(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in QColor(colour).getRgbF()[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def test_white_text_reads_on_every_random_colour():
    # A text avatar draws its text white on the colour drawn for it.
    assert all(1.05 / (_luminance(c) + 0.05) >= 2 for c in FLAT_UI_COLORS)
