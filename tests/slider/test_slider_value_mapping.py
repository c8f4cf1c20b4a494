"""Presses and drags on the painted slider set the value from the pointer."""
import pytest
from qtpy.QtCore import QPoint, QPointF, Qt
from qtpy.QtGui import QMouseEvent
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QApplication

from slider_helpers import press, recorder, release

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


@pytest.mark.parametrize(
    "size, orientation, minimum, maximum, start, at, expected",
    [
        ((222, 22), H, 0, 100, 0, (111, 11), 50),
        ((222, 22), H, 0, 100, 0, (61, 5), 25),
        ((22, 222), V, 0, 100, 0, (11, 111), 50),  # vertical: minimum at the top
        ((22, 222), V, 0, 100, 0, (11, 161), 75),
        ((222, 22), H, 0, 100, 100, (5, 11), 0),  # before the track's start: kept at minimum
        ((222, 22), H, 0, 100, 0, (221, 11), 100),  # past its end: kept at maximum
        ((1022, 22), H, -100, 0, -100, (504, 11), -50),  # computes -50.7: cut toward zero
        ((222, 22), H, INT_MIN, INT_MAX, 0, (61, 11), -1073741824),  # a full int range spans 2**32
        ((222, 22), H, INT_MIN, INT_MAX, 0, (161, 11), 1073741823),
        ((222, 22), H, 5, 5, 5, (111, 11), 5),  # empty range
        ((222, 60), H, 0, 100, 0, (111, 50), 50),  # below the track still maps by x
    ],
)
def test_press_on_the_track_sets_the_value_and_reports_it(slider, size, orientation, minimum, maximum, start, at,
                                                          expected):
    s = slider(width=size[0], height=size[1], orientation=orientation, minimum=minimum, maximum=maximum, value=start)
    clicked, moved = recorder(s.clicked), recorder(s.sliderMoved)
    press(s, *at)
    assert (s.value(), clicked, moved) == (expected, [expected], [])
    release(s, *at)


@pytest.mark.parametrize("button", [Qt.MouseButton.RightButton, Qt.MouseButton.MiddleButton])
def test_any_button_sets_the_value(slider, button):
    s = slider()
    clicked = recorder(s.clicked)
    press(s, 161, 11, button)
    release(s, 161, 11, button)  # a button left down would hold the pointer for later windows
    assert (s.value(), clicked) == (75, [75])


def test_clicked_is_emitted_even_when_the_value_stays(slider):
    s = slider(value=50)
    changes, clicked = recorder(s.valueChanged), recorder(s.clicked)
    press(s, 111, 11)
    release(s, 111, 11)
    assert (s.value(), changes, clicked) == (50, [], [50])


def test_pos_to_value_is_unbounded_and_cut_toward_zero(slider):
    s = slider(width=1022, minimum=-100, maximum=0)
    assert s._posToValue(QPoint(504, 0)) == -50
    assert s._posToValue(QPoint(0, 0)) == -101  # -101.1, not clamped
    assert s._posToValue(QPoint(2011, 0)) == 100
    assert s.grooveLength == 1000


def test_program_set_value_moves_only_the_handle(slider):
    s = slider()
    clicked, moved, changes = recorder(s.clicked), recorder(s.sliderMoved), recorder(s.valueChanged)
    s.setValue(30)
    assert (changes, clicked, moved, s.handle.x()) == ([30], [], [], 60)


def test_press_on_the_handle_is_reported_but_changes_nothing(slider):
    s = slider(value=50)  # handle covers x 100..121
    pressed, released, clicked = recorder(s.sliderPressed), recorder(s.sliderReleased), recorder(s.clicked)
    press(s.handle, 5, 11)
    assert (pressed, clicked, s.value()) == ([None], [], 50)
    release(s.handle, 5, 11)
    assert released == [None]
    assert not s.isSliderDown()


def test_dragging_the_handle_reaches_the_slider(slider):
    s = slider(value=50)
    moved = recorder(s.sliderMoved)
    press(s.handle, 11, 11)
    assert s.value() == 50
    # The handle has no move handler: the move goes on to the slider, in its coordinates.
    move = QMouseEvent(QMouseEvent.Type.MouseMove, QPointF(5, 5), s.handle.mapToGlobal(QPointF(5, 5)),
                       Qt.MouseButton.NoButton, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier)
    QApplication.sendEvent(s.handle, move)
    # (105 - 11) / 200 * 100 = 47
    assert (s.value(), moved) == (47, [47])
    QTest.mouseMove(s, QPoint(161, 11))
    assert s.value() == 75 and moved[-1] == 75
    release(s.handle, 11, 11)
