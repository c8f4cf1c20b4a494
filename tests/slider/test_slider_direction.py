"""Right to left, a horizontal slider runs from the right, as QSlider does, unless its appearance is inverted
(which turns it back): the painted slider, its handle and its pointer, and the hollow-handle style, whether the
slider was built so or turned later."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor, QTransform
from qtpy.QtWidgets import QSlider, QStyle, QStyleOptionSlider

from velkin.material.widgets.slider import HollowHandleStyle

from slider_helpers import press, release

RTL = Qt.LayoutDirection.RightToLeft


def mirrored(image):
    return image.transformed(QTransform().scale(-1, 1))


def alike(a, b):
    """Two pictures that differ at most by a level or two where antialiasing rounds an edge."""
    assert a.size() == b.size()
    return all(max(abs(p - q) for p, q in zip(a.pixelColor(x, y).getRgb(), b.pixelColor(x, y).getRgb())) <= 2
               for y in range(a.height()) for x in range(a.width()))


@pytest.mark.parametrize("inverted", [False, True])
@pytest.mark.parametrize("turned", ["built", "live"])
def test_the_painted_slider_runs_from_the_right_right_to_left(slider, turned, inverted):
    left_to_right = slider(value=30)
    s = slider(value=30)
    if turned == "built":
        s = slider()
        s.setLayoutDirection(RTL)
        s.setValue(30)
    else:
        s.setLayoutDirection(RTL)
    s.setInvertedAppearance(inverted)
    picture = s.grab().toImage()
    if inverted:  # right to left and inverted: as left to right
        assert alike(picture, left_to_right.grab().toImage())
        assert s.handle.x() == left_to_right.handle.x()
    else:
        assert alike(picture, mirrored(left_to_right.grab().toImage()))
        assert s.handle.x() == s.grooveLength - left_to_right.handle.x()
    press(s, 50, 11)
    release(s, 50, 11)
    press(left_to_right, s.width() - 50 if not inverted else 50, 11)
    release(left_to_right, s.width() - 50 if not inverted else 50, 11)
    assert s.value() == left_to_right.value()


def hollow(qtbot, direction=None):
    s = QSlider(Qt.Orientation.Horizontal)
    qtbot.addWidget(s)
    style = HollowHandleStyle({"sub-page.color": QColor("#ff0000"), "add-page.color": QColor("#0000ff")})
    style.setParent(s)
    s.setStyle(style)
    s.setValue(30)
    s.setFixedSize(200, 28)
    if direction is not None:
        s.setLayoutDirection(direction)
    with qtbot.waitExposed(s):
        s.show()
    return s


def handle_of(s):
    option = QStyleOptionSlider()
    s.initStyleOption(option)
    return s.style().subControlRect(QStyle.ComplexControl.CC_Slider, option, QStyle.SubControl.SC_SliderHandle, s)


@pytest.mark.parametrize("turned", ["built", "live"])
def test_the_hollow_style_runs_from_the_right_right_to_left(qtbot, turned):
    left_to_right = hollow(qtbot)
    s = hollow(qtbot, RTL) if turned == "built" else hollow(qtbot)
    s.setLayoutDirection(RTL)
    ours, theirs = handle_of(s), handle_of(left_to_right)
    assert ours.x() == s.width() - theirs.width() - theirs.x()
    picture = s.grab().toImage()
    middle = picture.height() // 2
    # The sub-page, from the minimum to the handle, is on the right of it now.
    assert picture.pixelColor(ours.right() + 5, middle) == QColor("#ff0000")
    assert picture.pixelColor(ours.left() - 5, middle) == QColor("#0000ff")
    # Qt's own dragging reads the handle where the style draws it.
    press(s, ours.center().x(), middle)
    release(s, ours.center().x(), middle)
    assert s.value() == 30
