"""What the painted slider and its handle put on screen, in light and dark mode."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor

from velkin.common.style_sheet import themeColor
from velkin.material.styles import useTheme

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical


def rgb(color):
    return color.red(), color.green(), color.blue()


def blend(under, over, alpha):
    return tuple(round(u + (o - u) * alpha / 255) for u, o in zip(under, over))


def close(a, b, tolerance=2):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


# The groove's colour over the background: black at alpha 100 (light), white at 115 (dark).
GROOVE = {"light": ((0, 0, 0), 100), "dark": ((255, 255, 255), 115)}
# The handle's disc: white (light), RGB 69, 69, 69 (dark).
DISC = {"light": (255, 255, 255), "dark": (69, 69, 69)}


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_horizontal_groove_fill_and_handle(slider, mode):
    useTheme().set_mode(mode)
    s = slider(width=222, height=40, value=50)
    image = s.grab().toImage()
    accent = rgb(themeColor())
    background = rgb(image.pixelColor(180, 30))  # below the track, away from the handle
    assert rgb(image.pixelColor(50, 11)) == accent  # the fill, up to the handle
    over, alpha = GROOVE[mode]
    assert close(rgb(image.pixelColor(180, 11)), blend(background, over, alpha))  # the track past the handle
    assert rgb(image.pixelColor(180, 3)) == background  # above the track nothing is drawn
    # The handle at x 100: its disc, and the accent dot at its centre.
    assert rgb(image.pixelColor(111, 3)) == DISC[mode]
    assert rgb(image.pixelColor(111, 11)) == accent


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_vertical_fill_runs_down_from_the_top(slider, mode):
    useTheme().set_mode(mode)
    s = slider(width=40, height=222, orientation=V, value=50)
    image = s.grab().toImage()
    accent = rgb(themeColor())
    assert rgb(image.pixelColor(11, 50)) == accent
    assert rgb(image.pixelColor(11, 180)) != accent
    assert rgb(image.pixelColor(11, 111)) == accent  # the handle's dot at 100..121


def test_fill_width_is_not_rounded(slider):
    # Value 1 of 3 fills 200 / 3 = 66.67 px: the last pixel is only partly covered.
    s = slider(width=222, height=22, minimum=0, maximum=3, value=3)
    s.setValue(1)
    s.handle.hide()
    image = s.grab().toImage()
    accent = rgb(themeColor())
    track = rgb(image.pixelColor(150, 11))
    # The fill ends at 11 + 66.67: pixel 77 is two thirds covered.
    assert rgb(image.pixelColor(76, 11)) == accent
    assert rgb(image.pixelColor(77, 11)) not in (accent, track)
    assert rgb(image.pixelColor(78, 11)) == track


def test_empty_range_draws_no_fill(slider):
    s = slider(width=222, height=22, minimum=4, maximum=4)
    s.handle.hide()
    image = s.grab().toImage()
    accent = rgb(themeColor())
    assert all(rgb(image.pixelColor(x, 11)) != accent for x in range(0, 222, 5))


def test_theme_switch_shows_at_the_next_paint(slider):
    s = slider(value=50)
    assert rgb(s.grab().toImage().pixelColor(50, 11)) == rgb(QColor(useTheme().palette.primary.main))
    useTheme().set_mode("dark")
    assert rgb(s.grab().toImage().pixelColor(50, 11)) == rgb(QColor(useTheme().palette.primary.main)) != rgb(
        QColor("#1976D2"))
