"""Where the handle sits for a value, a range, a size and an orientation."""
import pytest
from qtpy.QtCore import QPoint, Qt

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


@pytest.mark.parametrize(
    "size, orientation, minimum, maximum, value, pos",
    [
        ((222, 22), H, 0, 100, 0, (0, 0)),
        ((222, 22), H, 0, 100, 50, (100, 0)),
        ((222, 22), H, 0, 100, 100, (200, 0)),
        ((222, 22), H, 0, 3, 1, (66, 0)),  # 66.67 cut toward zero
        ((22, 222), V, 0, 100, 25, (0, 50)),  # vertical: grows downward from the top
        ((22, 222), V, 0, 100, 100, (0, 200)),
        ((222, 60), H, 0, 100, 50, (100, 0)),  # a tall slider keeps its handle on the top edge
        ((60, 222), V, 0, 100, 50, (0, 100)),  # a wide one on the left edge
        ((222, 22), H, INT_MIN, INT_MAX, 0, (100, 0)),
        ((222, 22), H, INT_MIN, INT_MAX, INT_MAX, (200, 0)),
        ((222, 22), H, 7, 7, 7, (0, 0)),  # empty range
        ((12, 22), H, 0, 100, 100, (-10, 0)),  # shorter than the handle: negative groove
    ],
)
def test_handle_position(slider, size, orientation, minimum, maximum, value, pos):
    s = slider(width=size[0], height=size[1], orientation=orientation, minimum=minimum, maximum=maximum, value=value)
    assert (s.handle.x(), s.handle.y()) == pos
    assert s.grooveLength == (size[0] if orientation == H else size[1]) - 22


def test_handle_follows_value_resize_and_range(slider, qtbot):
    s = slider(value=50)
    s.setValue(75)
    assert s.handle.x() == 150
    s.setFixedSize(422, 22)
    qtbot.waitUntil(lambda: s.handle.x() == 300)
    # A new range that keeps the value still moves the fill, so the handle follows.
    s.setRange(0, 300)
    assert s.value() == 75 and s.handle.x() == 100
    s.setMaximum(75)
    assert s.handle.x() == 400


def test_handle_starts_at_the_origin_until_placed(qtbot):
    from velkin.material.widgets.slider import Slider

    s = Slider(H)
    qtbot.addWidget(s)
    assert s.handle.pos().x() == 0 and s.handle.pos().y() == 0


def test_shrinking_the_range_under_a_large_value_moves_the_handle_to_the_new_end(slider, qtbot):
    # Qt announces the new range while the value still lies beyond it.
    s = slider(minimum=0, maximum=INT_MAX, value=INT_MAX)
    with qtbot.capture_exceptions() as caught:
        s.setRange(0, 1)
    assert caught == []
    assert (s.value(), s.handle.x()) == (1, 200)


class FullRange:
    """Mixed into a slider class: reports the whole 64-bit range and any value it is given."""

    at = 0

    def minimum(self):
        return -(2**63)

    def maximum(self):
        return 2**63 - 1

    def value(self):
        return self.at


@pytest.mark.parametrize("value, x", [(-(2**63), 0), (0, 100), (2**62, 150), (2**63 - 1, 200)])
def test_a_subclass_reporting_the_whole_64_bit_range_places_the_handle_exactly(qtbot, value, x):
    from velkin.material.widgets.slider import Slider

    s = type("Wide", (FullRange, Slider), {})(H)
    qtbot.addWidget(s)
    s.resize(222, 22)
    s.at = value
    with qtbot.capture_exceptions() as caught:
        s._adjustHandlePos()
        s.grab()
    assert caught == [] and s.handle.x() == x
    assert s._posToValue(QPoint(11, 0)) == -(2**63)
    assert s._posToValue(QPoint(111, 0)) == 0
