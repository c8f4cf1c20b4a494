"""ClickableSlider jumps to the pressed point over its whole range."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QSlider

from slider_helpers import press, recorder, release

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


@pytest.mark.parametrize(
    "size, orientation, minimum, maximum, at, expected",
    [
        ((200, 20), H, 0, 100, (50, 10), 25),
        ((200, 20), H, 0, 100, (199, 10), 99),
        ((200, 20), H, 0, 100, (0, 10), 0),
        ((20, 200), V, 0, 100, (10, 50), 75),  # vertical: the bottom edge is the minimum
        ((20, 200), V, 0, 100, (10, 0), 100),
        ((200, 20), H, 20, 100, (100, 10), 60),  # the whole range, minimum included
        ((200, 20), H, 20, 100, (150, 10), 80),
        ((200, 20), H, 20, 100, (10, 10), 24),
        ((200, 20), H, -100, 0, (99, 10), -50),  # -50.5 cut toward zero
        ((200, 20), H, INT_MIN, INT_MAX, (150, 10), 1073741823),
    ],
)
def test_press_jumps_to_the_point(clickable, size, orientation, minimum, maximum, at, expected):
    s = clickable(width=size[0], height=size[1], orientation=orientation, minimum=minimum, maximum=maximum)
    clicked = recorder(s.clicked)
    press(s, *at)
    assert (s.value(), clicked) == (expected, [expected])
    release(s, *at)


@pytest.mark.parametrize("button", [Qt.MouseButton.LeftButton, Qt.MouseButton.RightButton])
def test_every_press_reports_even_without_a_change(clickable, button):
    s = clickable(width=200, height=20)
    clicked = recorder(s.clicked)
    for _ in range(2):
        press(s, 50, 10, button)
        release(s, 50, 10, button)
    assert (s.value(), clicked) == (25, [25, 25])


@pytest.mark.parametrize("orientation, inverted, right_to_left, expected", [
    (H, False, False, 25), (H, False, True, 75), (H, True, False, 75), (H, True, True, 25),
    (V, False, False, 75), (V, False, True, 75), (V, True, False, 25), (V, True, True, 25),
])
def test_the_jump_lands_under_the_pointer_whichever_way_qt_draws_the_slider(clickable, orientation, inverted,
                                                                           right_to_left, expected):
    from qtpy.QtWidgets import QStyle, QStyleOptionSlider

    s = clickable(width=200, height=200, orientation=orientation)
    s.setInvertedAppearance(inverted)
    if right_to_left:
        s.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
    press(s, 50, 50)
    assert s.value() == expected
    option = QStyleOptionSlider()
    s.initStyleOption(option)
    handle = s.style().subControlRect(QStyle.ComplexControl.CC_Slider, option, QStyle.SubControl.SC_SliderHandle, s)
    along = handle.center().x() if orientation == H else handle.center().y()
    assert along < 100  # the handle Qt draws stands on the pressed half
    release(s, 50, 50)


def test_held_press_does_not_go_on_paging(clickable, qtbot):
    # The native press pages toward the pointer and repeats after 500 ms;
    # the jump has already put the value there, so nothing may move on.
    s = clickable(width=200, height=20, minimum=20, maximum=100)
    press(s, 100, 10)
    assert s.value() == 60
    qtbot.wait(800)
    assert s.value() == 60 and s.repeatAction() == QSlider.SliderAction.SliderNoAction
    release(s, 100, 10)


@pytest.mark.parametrize("size, orientation", [((0, 20), H), ((20, 0), V)])
def test_a_slider_without_extent_does_not_jump(clickable, size, orientation):
    s = clickable(width=200, height=200, orientation=orientation, minimum=0, maximum=100)
    s.setValue(40)
    s.setFixedSize(*size)
    clicked = recorder(s.clicked)
    s.mousePressEvent(_press_event(0, 0))
    assert (s.value(), clicked) == (40, [40])


def _press_event(x, y):
    from qtpy.QtCore import QPointF
    from qtpy.QtGui import QMouseEvent

    return QMouseEvent(QMouseEvent.Type.MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt.MouseButton.LeftButton,
                       Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier)


def test_native_behaviour_stays(clickable, qtbot):
    s = clickable(width=200, height=20)
    s.setTickPosition(QSlider.TickPosition.TicksBelow)
    s.setFocus()
    qtbot.keyClick(s, Qt.Key.Key_Right)
    assert s.value() == 1


def test_a_subclass_reporting_the_whole_64_bit_range_jumps_exactly(qtbot):
    from velkin.material.widgets.slider import ClickableSlider

    class Wide(ClickableSlider):
        def minimum(self):
            return -(2**63)

        def maximum(self):
            return 2**63 - 1

    s = Wide(H)
    qtbot.addWidget(s)
    s.setRange(INT_MIN, INT_MAX)
    s.setFixedSize(200, 20)
    s.show()
    clicked = recorder(s.clicked)
    with qtbot.capture_exceptions() as caught:
        press(s, 100, 10)  # the middle of 2**64 values is 0
    assert caught == [] and (s.value(), clicked) == (0, [0])
