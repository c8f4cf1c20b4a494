"""Tostrel's row: which avatars show, in which order, the surplus avatar and the widths; the
caller's avatars are checked before any is placed and given back when the construction fails."""
import faulthandler
import gc
import sys

import pytest
import shiboken6
from qtpy.QtWidgets import QLabel, QWidget

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.tostrel import Tostrel

from avatar_helpers import DISC, close, pixel, row


def avatars(*texts, size=40):
    return [Avatar(text=t, size=size) for t in texts]


def hint(a):
    return a.sizeHint().width()


def margins(group):
    m = group.layout().contentsMargins()
    return m.left(), m.top(), m.right(), m.bottom()


@pytest.mark.parametrize("count, surplus", [(3, "+0"), (4, "+1"), (10, "+7")])
def test_three_shown_reversed_then_the_surplus(group, count, surplus):
    kids = avatars(*"abcdefghij"[:count])
    w = group(children=kids)
    shown = row(w)
    assert shown[:3] == [kids[2], kids[1], kids[0]]
    last = shown[3]
    assert len(shown) == 4 and last not in kids and isinstance(last, Avatar)
    assert (last.text(), last._customText, last._color, last._borderWidth, last._size) == (surplus, True, "primary", 1,
                                                                                            40)
    assert all(k.parent() is w for k in kids[:3]) and all(k.parent() is None for k in kids[3:])
    assert margins(w) == (0, 0, hint(kids[0]), 0)
    assert w.minimumWidth() == w.maximumWidth() == sum(hint(k) for k in kids[:3])


def test_each_avatar_lies_over_its_left_neighbour_and_the_surplus_shows_whole(group):
    colours = {"a": "#aa0000", "b": "#00aa00", "c": "#0000aa"}
    kids = [Avatar(text=t, color=colours.get(t, "#aaaa00")) for t in "abcd"]
    w = group(children=kids)
    w.show()
    shown = row(w)
    middle = w.height() // 2
    discs = [colours["c"], colours["b"], colours["a"], DISC]
    for left, right, disc in zip(shown, shown[1:], discs[1:]):
        assert left.geometry().right() > right.x()  # the row overlaps
        assert close(pixel(w, right.x() + 3, middle), disc)


def test_entries_that_are_not_avatars_are_skipped_but_counted(group):
    a, b, c, d = avatars(*"abcd")
    other = QLabel("x")
    w = group(children=[a, other, b, c, d])
    assert row(w)[:3] == [c, b, a] and row(w)[3].text() == "+2"
    assert other.parent() is None and d.parent() is None
    assert w.maximumWidth() == hint(a) + hint(b) + hint(c)


def test_surplus_takes_the_size_of_the_first_avatar(group):
    first, *rest = avatars("a", size=56) + avatars("b", "c", "d", size=32)
    w = group(children=[first, *rest])
    assert row(w)[-1]._size == 56 and row(w)[-1].size().width() == 56


def test_surplus_size_from_the_first_entry_that_is_an_avatar(group):
    w = group(children=[QLabel("x"), *avatars("a", "b", size=24)])
    assert row(w)[-1]._size == 24 and row(w)[-1].text() == "+0"
    bare = group(children=[QLabel("x"), QLabel("y"), QWidget()])
    assert [a._size for a in row(bare)] == [40] and margins(bare) == (0, 0, 0, 0)


@pytest.mark.parametrize("count", [1, 2])
def test_fewer_than_three_entries_show_no_surplus(group, count):
    kids = avatars(*"ab"[:count])
    w = group(children=kids)
    assert row(w) == kids[::-1]
    assert margins(w) == (0, 0, hint(kids[0]), 0)
    fixed = w.minimumWidth() == w.maximumWidth() == sum(hint(k) for k in kids)
    assert fixed == (count > 1)


@pytest.mark.parametrize("children", [None, []])
def test_empty_group(group, children):
    w = group(children=children)
    assert row(w) == [] and margins(w) == (0, 0, 0, 0) and w.maximumWidth() > 10000 and w._total == 0


def test_children_state_gives_its_entries(group):
    kids = avatars(*"abcd")
    w = group(children=State(kids))
    assert row(w)[:3] == [kids[2], kids[1], kids[0]] and row(w)[3].text() == "+1"


def test_the_row_stays_as_built(group):
    kids = avatars(*"abcd")
    w = group(children=kids)
    before = row(w)
    w.children = avatars("x", "y")
    w._set_children(avatars("z"))
    assert row(w) == before


def test_parent_option_reaches_the_frame(qtbot):
    from velkin.material.tostrel import Tostrel

    parent = QWidget()
    qtbot.addWidget(parent)
    assert Tostrel(children=avatars("a"), parent=parent).parent() is parent


@pytest.fixture
def watchdog():
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)  # Qt would loop for ever
    yield
    faulthandler.cancel_dump_traceback_later()


@pytest.mark.parametrize("at", [0, 2])
@pytest.mark.parametrize("nested", [False, True])
def test_an_avatar_that_holds_the_group_is_refused_before_any_is_placed(qtbot, watchdog, at, nested):
    window = QWidget()
    qtbot.addWidget(window)
    holder, *others = avatars("h", "a", "b")
    holder.setParent(window)
    others.insert(at, holder)
    with pytest.raises(ValueError, match="^children must not include a widget that holds the group$"):
        Tostrel(children=others, parent=QWidget(holder) if nested else holder)
    assert holder.parentWidget() is window
    assert all(a.parentWidget() is None for a in others if a is not holder)


def test_a_holder_left_out_of_the_row_is_not_refused(qtbot, watchdog):
    holder = Avatar(text="h")
    qtbot.addWidget(holder)
    kids = avatars(*"abc")
    w = Tostrel(children=[*kids, holder], parent=holder)
    assert row(w)[:3] == kids[::-1] and holder.parentWidget() is None


class Unsizable(Avatar):
    """An avatar whose size hint fails, or reports a width that is no number."""

    def __init__(self, hint, **props):
        super().__init__(**props)
        self.hint = hint

    def sizeHint(self):
        return self.hint()


class Named:
    def width(self):
        return "wide"


@pytest.mark.parametrize("hint, error, message", [
    (lambda: 1 / 0, ZeroDivisionError, "division by zero"),
    (Named, TypeError, r"unsupported operand type\(s\) for \+: 'int' and 'str'"),
])
def test_a_failed_construction_gives_the_placed_avatars_back(qtbot, hint, error, message):
    kids = [*avatars("a", "b"), Unsizable(hint, text="c"), *avatars("d")]
    with pytest.raises(error, match=message):
        Tostrel(children=kids)
    gc.collect()
    assert all(shiboken6.isValid(k) and k.parentWidget() is None for k in kids)
