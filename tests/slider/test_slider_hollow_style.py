"""HollowHandleStyle: its configuration, rectangles and ring painting."""
from collections import OrderedDict

import pytest
from qtpy.QtCore import QRect, QSize, Qt
from qtpy.QtGui import QBrush, QColor, QImage, QLinearGradient, QPainter
from qtpy.QtWidgets import QProxyStyle, QPushButton, QSlider, QStyle, QStyleOptionSlider

from velkin.material.widgets.slider import HollowHandleStyle

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical
CC = QStyle.ComplexControl.CC_Slider
SC = QStyle.SubControl
KEYS = ["groove.height", "sub-page.color", "add-page.color", "handle.color", "handle.ring-width",
        "handle.hollow-radius", "handle.margin", "handle.size"]


@pytest.fixture
def styled(qtbot):
    """A shown QSlider drawn by a HollowHandleStyle with `config`."""

    def make(config=None, width=200, height=28, orientation=H, minimum=0, maximum=100, value=50):
        style = HollowHandleStyle(config)
        s = QSlider(orientation)
        qtbot.addWidget(s)
        s.setStyle(style)
        s._style = style  # setStyle does not take ownership
        s.setRange(minimum, maximum)
        s.setValue(value)
        s.setFixedSize(width, height)
        s.show()
        return s

    return make


def rect(style, slider, sc):
    return style.subControlRect(CC, QStyleOptionSlider(), sc, slider)


def test_defaults():
    for style in (HollowHandleStyle(), HollowHandleStyle({}), HollowHandleStyle(config=None)):
        c = style.config
        assert list(c) == KEYS
        sizes = [c[k] for k in ("groove.height", "handle.ring-width", "handle.hollow-radius", "handle.margin")]
        assert sizes == [3, 4, 6, 4]
        assert c["sub-page.color"] == QColor(255, 255, 255) and c["handle.color"] == QColor(255, 255, 255)
        assert c["add-page.color"] == QColor(255, 255, 255, 64)
        assert c["handle.size"] == QSize(28, 28)


def test_caller_config_is_copied_and_size_derived():
    given = {"extra": 1, "handle.size": QSize(99, 99), "handle.margin": 0, "handle.ring-width": 2,
             "handle.hollow-radius": 3, "groove.height": 5}
    style = HollowHandleStyle(given)
    # Defaults keep their places, the caller's other keys follow in its order.
    assert list(style.config) == KEYS[:7] + ["extra", "handle.size"]
    assert style.config["handle.size"] == QSize(10, 10) and style.config["groove.height"] == 5
    assert style.config is not given and given["handle.size"] == QSize(99, 99)


@pytest.mark.parametrize("config, kind", [([], "list"), (OrderedDict(), "collections.OrderedDict"),
                                          ("x", "str"), (0, "int")])
def test_config_must_be_a_dict(config, kind):
    with pytest.raises(TypeError) as info:
        HollowHandleStyle(config)
    assert str(info.value) == f"Argument 'config' has incorrect type (expected dict, got {kind.split('.')[-1]})"


M = "velkin.material.widgets.slider"
COLOURS = "a QColor, a Qt.GlobalColor, a colour name or an RGB int"
BRUSHES = "a QColor, a Qt.GlobalColor, a colour name, an RGB int, a QBrush, a QGradient, a QPixmap or a QImage"


@pytest.mark.parametrize("key, value, error, message", [
    ("groove.height", "big", TypeError, "invalid type for 'config[\"groove.height\"]': expected int, got str ('big')"),
    ("groove.height", 3.5, TypeError, "invalid type for 'config[\"groove.height\"]': expected int, got float (3.5)"),
    ("handle.margin", True, TypeError, "invalid type for 'config[\"handle.margin\"]': expected int, got bool (True)"),
    ("handle.ring-width", -1, ValueError,
     "invalid value for 'config[\"handle.ring-width\"]': -1 (expected an int from 0 to 16777215)"),
    ("handle.hollow-radius", 2**70, ValueError,
     f"invalid value for 'config[\"handle.hollow-radius\"]': {2**70} (expected an int from 0 to 16777215)"),
    ("handle.color", "#zzzzzz", ValueError, f"invalid value for 'config[\"handle.color\"]': '#zzzzzz' (expected {COLOURS})"),
    ("handle.color", QBrush(), TypeError, f"invalid type for 'config[\"handle.color\"]': expected {COLOURS}, got QBrush"),
    ("handle.color", QColor(), ValueError, f"invalid value for 'config[\"handle.color\"]': "),
    ("sub-page.color", None, TypeError, f"invalid type for 'config[\"sub-page.color\"]': expected {BRUSHES}, got NoneType"),
    ("add-page.color", "blue-ish", ValueError, "invalid value for 'config[\"add-page.color\"]': 'blue-ish' (expected a"),
    ("add-page.color", 2**40, ValueError, "invalid value for 'config[\"add-page.color\"]'"),
])
def test_a_setting_that_cannot_be_drawn_is_refused_by_its_key(key, value, error, message):
    with pytest.raises(error) as info:
        HollowHandleStyle({"groove.height": 4, key: value})
    assert str(info.value).startswith(f"{M}: {message}")


@pytest.mark.parametrize("key, value", [
    ("sub-page.color", "red"), ("sub-page.color", Qt.GlobalColor.darkBlue), ("add-page.color", 0x336699),
    ("add-page.color", QBrush(QColor(0, 0, 0, 60))), ("sub-page.color", QLinearGradient(0, 0, 200, 0)),
    ("add-page.color", Qt.BrushStyle.Dense4Pattern), ("handle.color", "#1976d2"), ("handle.color", Qt.GlobalColor.red),
    ("handle.size", "anything: it is derived"), ("extra", object()), (3, "not a key the style reads"),
])
def test_what_qt_draws_with_is_accepted(styled, qtbot, key, value):
    with qtbot.capture_exceptions() as caught:
        styled({key: value}).grab()
    assert not caught


@pytest.mark.parametrize(
    "config, height, value, groove, handle",
    [
        (None, 28, 50, (0, 12, 200, 3), (86, 0, 28, 28)),
        (None, 28, 0, (0, 12, 200, 3), (0, 0, 28, 28)),
        (None, 28, 100, (0, 12, 200, 3), (172, 0, 28, 28)),
        (None, 40, 50, (0, 18, 200, 3), (86, 0, 28, 28)),
        ({"groove.height": 5}, 28, 50, (0, 11, 200, 5), (86, 0, 28, 28)),
        ({"handle.margin": 0, "handle.ring-width": 2, "handle.hollow-radius": 3}, 28, 50, (0, 12, 200, 3),
         (95, 0, 10, 10)),
        ({"groove.height": 40}, 28, 50, (0, -6, 200, 40), (86, 0, 28, 28)),  # floor division below zero
        (None, 28, 33, (0, 12, 200, 3), (57, 0, 28, 28)),  # p = 66, x = 56.76 rounds to 57
    ],
)
def test_rectangles(styled, config, height, value, groove, handle):
    s = styled(config, height=height, value=value)
    style = s._style
    assert rect(style, s, SC.SC_SliderGroove) == QRect(*groove)
    assert rect(style, s, SC.SC_SliderHandle) == QRect(*handle)


def test_other_calls_go_to_the_base_style(styled):
    s = styled()
    style, base = s._style, QProxyStyle()
    opt = QStyleOptionSlider()

    def same(sc, widget):
        return style.subControlRect(CC, opt, sc, widget) == base.subControlRect(CC, opt, sc, widget)

    opt.initFrom(s)
    assert same(SC.SC_SliderTickmarks, s)
    v = styled(orientation=V, width=28, height=200)
    opt.initFrom(v)
    assert same(SC.SC_SliderHandle, v) and same(SC.SC_SliderGroove, v)
    # No widget, or a widget that is no slider: the base style decides.
    assert same(SC.SC_SliderGroove, None) and same(SC.SC_SliderGroove, QPushButton())


def test_zero_width_slider_keeps_its_handle_at_zero(styled):
    s = styled(width=200)
    s.setMinimumSize(0, 0)
    s.setFixedSize(0, 28)
    assert rect(s._style, s, SC.SC_SliderHandle) == QRect(0, 0, 28, 28)


RED, GREEN, BLUE = QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 220)


def paint(style, slider, active=SC.SC_None):
    """The style's drawing of `slider` on a transparent image."""
    image = QImage(slider.width(), slider.height(), QImage.Format.Format_ARGB32)
    image.fill(Qt.GlobalColor.transparent)
    opt = QStyleOptionSlider()
    opt.initFrom(slider)
    opt.activeSubControls = active
    painter = QPainter(image)
    style.drawComplexControl(CC, opt, painter, slider)
    painter.end()
    return image


def rgba(image, x, y):
    c = image.pixelColor(x, y)
    return c.red(), c.green(), c.blue(), c.alpha()


@pytest.fixture
def coloured(styled):
    def make(**kw):
        return styled({"sub-page.color": GREEN, "add-page.color": BLUE, "handle.color": RED}, **kw)

    return make


def test_groove_parts_and_ring(coloured):
    s = coloured()
    image = paint(s._style, s)
    assert rgba(image, 40, 13) == (0, 160, 0, 255)  # before the handle
    assert rgba(image, 150, 13) == (0, 0, 220, 255)  # after it
    assert rgba(image, 40, 5) == (0, 0, 0, 0)  # nothing outside the groove
    # Ring about (100, 14): outer radius 10, inner radius 6, hollow inside.
    assert rgba(image, 100 - 8, 14) == (200, 0, 0, 255)
    assert rgba(image, 100, 14 + 8) == (200, 0, 0, 255)
    assert rgba(image, 100, 14)[3] == 0 and rgba(image, 100 - 3, 14)[3] == 0
    assert rgba(image, 100 - 12, 5)[3] == 0  # outside the ring, inside the handle square


@pytest.mark.parametrize("value, present, absent", [(0, (150, 13), (1, 13)), (100, (40, 13), (198, 13))])
def test_groove_part_vanishes_at_the_ends(coloured, value, present, absent):
    s = coloured(value=value)
    image = paint(s._style, s)
    assert rgba(image, *present)[3] == 255
    assert rgba(image, *absent)[3] == 0  # inside the handle square, outside its ring


def test_hovered_ring_and_pressed_disc(coloured):
    s = coloured()
    style = s._style
    hovered = paint(style, s, SC.SC_SliderHandle)
    assert rgba(hovered, 92, 14) == (200, 0, 0, 153)
    # Active groove and handle together is not the handle alone: full alpha.
    both = paint(style, s, SC.SC_SliderHandle | SC.SC_SliderGroove)
    assert rgba(both, 92, 14) == (200, 0, 0, 255)
    s.setSliderDown(True)
    pressed = paint(style, s, SC.SC_SliderHandle)
    assert rgba(pressed, 100, 14) == (200, 0, 0, 255)  # the hollow is filled
    assert rgba(pressed, 100 - 12, 14) == (200, 0, 0, 255)  # the disc fills the whole handle square


def test_caller_colour_keeps_its_alpha(styled):
    mine = QColor(200, 0, 0, 40)
    s = styled({"handle.color": mine})
    image = paint(s._style, s, SC.SC_SliderHandle)
    assert mine.alpha() == 40 and s._style.config["handle.color"].alpha() == 40
    assert rgba(image, 92, 14) == (200, 0, 0, 153)


def test_slider_on_screen_uses_the_style(coloured):
    s = coloured()
    image = s.grab().toImage()
    assert image.pixelColor(40, 13) == GREEN and image.pixelColor(92, 14) == RED


def test_vertical_slider_is_drawn_by_the_base_style(styled, qtbot):
    hollow = styled(orientation=V, width=28, height=200)
    plain = QSlider(V)
    qtbot.addWidget(plain)
    plain._style = QProxyStyle()
    plain.setStyle(plain._style)
    plain.setRange(0, 100)
    plain.setValue(50)
    plain.setFixedSize(28, 200)
    plain.show()
    assert paint(hollow._style, hollow) == paint(plain._style, plain)
