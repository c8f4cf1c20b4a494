"""By keyboard: an avatar that acts on click is a Tab stop that Space activates, one that does nothing is
passed by; an avatar group is visited as it reads, left to right, and left again."""
from qtpy.QtCore import Qt

from avatar_helpers import focus_walk, framed, row

TAB, BACKTAB = Qt.Key.Key_Tab, Qt.Key.Key_Backtab


def test_only_an_avatar_that_acts_is_a_tab_stop_and_space_activates_it(qtbot, avatar):
    calls = []
    picture, button = avatar(text="p"), avatar(text="b", onClick=lambda *a: calls.append(a))
    _window, before, after = framed(qtbot, picture, button)
    assert focus_walk(qtbot, before, TAB, 2) == [button, after]
    assert focus_walk(qtbot, after, BACKTAB, 1) == [button]
    qtbot.keyClick(button, Qt.Key.Key_Space)
    assert len(calls) == 1


def test_group_is_visited_left_to_right_and_left_again(qtbot, avatar, group):
    children = [avatar(text=t, onClick=lambda *a: None) for t in "abcd"]
    children[1] = avatar(text="b")  # does nothing: passed by
    widget = group(children=children)
    shown = row(widget)  # c, b, a, then the surplus avatar
    _window, before, after = framed(qtbot, widget)
    assert focus_walk(qtbot, before, TAB, 3) == [shown[0], shown[2], after]
    assert focus_walk(qtbot, after, BACKTAB, 3) == [shown[2], shown[0], before]
