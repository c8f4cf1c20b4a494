"""By keyboard: an avatar that acts on click is a Tab stop that Space activates and that shows the focus ring
when focus comes by keyboard, one that does nothing is passed by; an avatar group is visited as it reads, left
to right, and left again. For assistive technology: every avatar has a name in the current language, and one
that shows no text has it as its tooltip too; one that does nothing is a picture or a text, not a button."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible, QColor

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.styles import useTheme

from avatar_helpers import close, focus_walk, framed, row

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


def contrast(a, b):
    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("props, corner", [
    (dict(text="ann"), False),                                          # a disc: the ring is round
    (dict(icon="check", variant="rounded"), False),
    (dict(icon="check", variant="square"), True),                      # square corners
])
def test_keyboard_focus_shows_the_ring_and_a_click_does_not(qtbot, avatar, mode, props, corner, keyboard_mark):
    useTheme().set_mode(mode)
    widget = avatar(size=40, onClick=lambda *a: None, **props)
    _window, before, _after = framed(qtbot, widget)
    hint, at_rest = widget.sizeHint(), widget.grab().toImage()
    qtbot.keyClick(before, TAB)
    assert widget.hasFocus()
    focused = widget.grab().toImage()
    primary, paper = QColor(useTheme().palette.primary.main), QColor(useTheme().palette.background.paper)
    edge, inside = focused.pixelColor(20, 1), focused.pixelColor(20, 2)  # the primary band, the paper line
    assert close(edge.name(), primary.name(), tolerance=8) and close(inside.name(), paper.name(), tolerance=16)
    assert contrast(edge, paper) >= 3
    assert close(focused.pixelColor(1, 1).name(), primary.name(), tolerance=16) == corner
    assert widget.sizeHint() == hint
    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    qtbot.mouseClick(widget, Qt.MouseButton.LeftButton)
    assert widget.hasFocus()
    assert (widget.grab().toImage() == at_rest) is not keyboard_mark(widget)


def name_of(widget):
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name)


@pytest.mark.parametrize("props, name, tip, name_vi", [
    (dict(text="john"), "john", "", "john"),                            # the whole text, not the initial
    (dict(text="john", alt="John Doe"), "John Doe", "", "John Doe"),
    (dict(src="portrait.png", text="john"), "john", "john", "john"),   # an image shows no text
    (dict(src="portrait.png", alt="Portrait"), "Portrait", "Portrait", "Portrait"),
    (dict(icon="check"), "Avatar", "Avatar", "Ảnh đại diện"),           # nothing to name it by
    (dict(text=State(lambda: "Next page"), customText=True), "Next page", "", "Trang sau"),
])
def test_name_and_tooltip_follow_the_language(avatar, props, name, tip, name_vi):
    widget = avatar(onClick=lambda *a: None, **props)
    assert (name_of(widget), widget.toolTip()) == (name, tip)
    assert QAccessible.queryAccessibleInterface(widget).role() == QAccessible.Role.Button
    i18n.set_language("vi")
    assert (name_of(widget), widget.toolTip()) == (name_vi, tip and name_vi)


def test_a_name_and_tooltip_the_caller_gives_are_kept(avatar):
    widget = avatar(icon="check", accessibleName="Settings")
    widget.setToolTip("Open the settings")
    i18n.set_language("fr")
    assert (name_of(widget), widget.toolTip()) == ("Settings", "Open the settings")


@pytest.mark.parametrize("props, role, name", [
    (dict(text="john"), QAccessible.Role.StaticText, "john"),               # shows its initial
    (dict(text="OK", customText=True), QAccessible.Role.StaticText, "OK"),
    (dict(src="portrait.png", alt="Portrait"), QAccessible.Role.Graphic, "Portrait"),
    (dict(icon="check"), QAccessible.Role.Graphic, "Avatar"),
])
def test_an_avatar_that_does_not_act_is_a_picture_or_a_text_with_no_action(avatar, listening, props, role, name):
    widget = avatar(**props)
    face = QAccessible.queryAccessibleInterface(widget)
    assert (face.role(), face.text(QAccessible.Text.Name)) == (role, name)
    assert face.actionInterface().actionNames() == []
    assert not face.state().focusable


def test_the_surplus_avatar_is_a_text_that_says_how_many_more(group, avatar, listening):
    widget = group(children=[avatar(text=t, onClick=lambda *a: None) for t in "abcde"])
    face = QAccessible.queryAccessibleInterface(row(widget)[-1])
    assert (face.role(), face.text(QAccessible.Text.Name)) == (QAccessible.Role.StaticText, "+2")
    assert face.actionInterface().actionNames() == []
