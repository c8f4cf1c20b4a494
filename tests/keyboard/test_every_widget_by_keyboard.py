"""Every widget family in one application window, used by the keyboard alone: Tab visits each control once per
round in reading order and Shift+Tab goes back the same way, whatever has changed; each control acts on its key and
lets the focus go again; keyboard focus shows on every control in both modes; every control has a name and a role,
and an icon-only one a tooltip, in the current language."""
import re

import pytest
from qtpy.QtCore import QPoint, QRect, Qt
from qtpy.QtGui import QAccessible, QColor, QImage
from qtpy.QtWidgets import QAbstractButton, QApplication, QLabel

from velkin.i18n import i18n
from velkin.i18n.use_translation import TEXTS
from velkin.material.styles import useTheme

from keyboard_drive import press, reading_order, tab_stops

TAB, BACKTAB, SPACE, ENTER = Qt.Key.Key_Tab, Qt.Key.Key_Backtab, Qt.Key.Key_Space, Qt.Key.Key_Return


def name_of(widget):
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name)


def by_name(window, name):
    found = [w for w in tab_stops(window) if name_of(w) == name]
    assert len(found) == 1, f"{len(found)} controls named {name!r}"
    return found[0]


# One control of every kind the window holds, by the name it is reached by.
EVERY_KIND = ["Close", "Library", "General", "Apply", "bob", "Avatar", "Delete Python", "Name", "I accept the terms",
              "C++", "Upload photo", "Drop or select a file", "Drop or select files", "Volume", "Balance", "Speed",
              "cell 4", "Notes one", "Send one", "Delete Rust", "Tags", "Go to next page", "Go to page 10", "Save"]

CHANGES = {
    "as built": lambda w: None,
    "theme toggled": lambda w: useTheme().set_mode("dark"),
    "language switched": lambda w: i18n.set_language("fr"),
    "page changed": lambda w: w.pagination.go_to_page(5),  # the page items are built anew
    "grid rebuilt": lambda w: w.cells.set_value([w.cell(i) for i in range(10, 19)]),
    "other stacked page": lambda w: w.page.set_value(1),
}


@pytest.mark.parametrize("change", CHANGES)
def test_tab_visits_every_control_once_in_reading_order_and_shift_tab_goes_back(qtbot, app, settle, change):
    CHANGES[change](app)
    settle()
    order = reading_order(app, tab_stops(app))
    if change == "as built":  # every family is in the round, and the charts, which have nothing to operate, are not
        assert all(by_name(app, name) in order for name in EVERY_KIND)
        assert not any(chart.isAncestorOf(w) for w in order for chart in (app.bars, app.polar))

    order[-1].setFocus(Qt.FocusReason.TabFocusReason)
    forward = [press(qtbot, TAB) for _ in order]
    assert [name_of(w) for w in forward] == [name_of(w) for w in order]
    assert forward == order
    back = [press(qtbot, BACKTAB, Qt.KeyboardModifier.ShiftModifier) for _ in order]
    assert back == order[-2::-1] + order[-1:]


def acted(w):
    return w.acted


# The control, by its name; the keys pressed on it (a text is typed); what it did.
KEYS = [
    ("Close", [SPACE], acted, [("close", None)]),
    ("Library", [SPACE], acted, [("button", "Library")]),
    ("General", [Qt.Key.Key_Right, Qt.Key.Key_Right, Qt.Key.Key_Left], acted,
     [("tab", "advanced"), ("tab", "about"), ("tab", "advanced")]),
    ("Apply", [SPACE], acted, [("button", "Apply")]),
    ("bob", [SPACE], acted, [("avatar bob", None)]),
    ("Avatar", [SPACE], acted, [("me", None)]),
    ("Delete Python", [ENTER], acted, [("delete chip", "py")]),
    ("Name", ["Ada"], lambda w: w.form.values["name"], "Ada"),
    ("Age", ["42"], lambda w: w.form.values["age"], 42),
    ("I accept the terms", [SPACE], lambda w: w.form.values["terms"], True),
    ("C++", [SPACE, SPACE, SPACE], lambda w: w.form.values["topics"], ["cpp"]),
    ("Upload photo", [SPACE], lambda w: w.form.values["photo"], "/pictures/a.png"),
    ("Drop or select a file", [ENTER], lambda w: w.form.values["cover"], True),
    ("Drop or select files", [SPACE], lambda w: w.form.values["files"], True),
    ("Volume", [Qt.Key.Key_Right, Qt.Key.Key_Right], lambda w: w.slider.value(), 52),
    ("Balance", [Qt.Key.Key_Left], lambda w: w.clickable.value(), 49),
    ("Speed", [Qt.Key.Key_PageUp], lambda w: w.hollow.value(), 60),
    ("cell 4", [SPACE], acted, [("button", "cell 4")]),
    ("Notes one", ["Hi"], lambda w: by_name(w, "Notes one").text(), "Hi"),
    ("Send one", [SPACE], acted, [("button", "Send one")]),
    ("Delete Rust", [SPACE], acted, [("delete tag", "rust")]),
    ("Tags", ["go"], lambda w: (w.tags.toPlainText(), w.acted[-1]), ("go", ("tags", "go"))),
    ("Go to next page", [SPACE], acted, [("page", 2)]),
    ("Go to page 10", [SPACE], acted, [("page", 10)]),
    ("Save", [SPACE], acted, [("button", "Save")]),
]


@pytest.mark.parametrize("name, keys, effect, expected", KEYS, ids=[case[0] for case in KEYS])
def test_each_control_acts_on_its_key_and_focus_leaves_it(qtbot, app, settle, file_dialog, name, keys, effect,
                                                          expected):
    order = reading_order(app, tab_stops(app))
    target = by_name(app, name)
    order[-1].setFocus(Qt.FocusReason.TabFocusReason)
    for _ in order:  # reached by Tab from the top of the window
        if press(qtbot, TAB) is target:
            break
    assert target.hasFocus()
    for key in keys:
        if isinstance(key, str):
            qtbot.keyClicks(QApplication.focusWidget(), key)
        else:
            press(qtbot, key)
    settle()
    assert effect(app) == expected
    asks = {"Upload photo": ["one"], "Drop or select a file": ["one"], "Drop or select files": ["several"]}
    assert file_dialog == asks.get(name, [])
    holder = QApplication.focusWidget()  # a control that rebuilt itself may have moved the focus to another item
    assert press(qtbot, TAB) not in (holder, None)
    assert press(qtbot, BACKTAB, Qt.KeyboardModifier.ShiftModifier) is holder
    assert effect(app) == expected  # Tab typed nothing and moved nothing on its way


def close_to(colour, other, tolerance=16):
    return all(abs(p - q) <= tolerance for p, q in zip(colour.getRgb()[:3], other.getRgb()[:3]))


def area(window, widget):
    """The pixels of `widget`'s place in its window, with what shows through it."""
    corner = widget.mapTo(window, QPoint(0, 0))
    image = window.grab(QRect(corner, widget.size())).toImage().convertToFormat(QImage.Format.Format_RGB32)
    return memoryview(image.constBits()).cast("I").tolist()


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_keyboard_focus_shows_on_every_control(qtbot, app, settle, mode):
    useTheme().set_mode(mode)
    settle()
    primary = QColor(useTheme().palette.primary.main)
    order = reading_order(app, tab_stops(app))
    order[-1].setFocus(Qt.FocusReason.TabFocusReason)
    unmarked = []
    for control in order:
        at_rest, geometry = area(app, control), control.geometry()
        assert press(qtbot, TAB) is control
        focused = area(app, control)
        shown = {new for new, old in zip(focused, at_rest) if new != old}
        if not any(close_to(QColor.fromRgb(colour), primary) for colour in shown):
            unmarked.append(name_of(control))
        assert control.geometry() == geometry
    assert unmarked == []


CONTROL_ROLES = {QAccessible.Role.Button, QAccessible.Role.CheckBox, QAccessible.Role.EditableText,
                 QAccessible.Role.Slider, QAccessible.Role.PageTabList}


def in_french(english):
    """The French of a text of the package's own ("Close", "Delete Python"); any other text as it is."""
    for key, text in TEXTS["en"].items():
        pattern = re.sub(r"\\{(\w+)\\}", r"(?P<\1>.+)", re.escape(key))
        found = re.fullmatch(pattern, english)
        if found:
            return TEXTS["fr"][key].format(**found.groupdict())
    return english


def spoken(window):
    """What assistive technology hears of each control, in reading order: (name, role, tooltip, shows a text)."""
    heard = []
    for control in reading_order(window, tab_stops(window)):
        texts = [control.text() if isinstance(control, QAbstractButton) else ""] + \
            [label.text() for label in control.findChildren(QLabel) if label.isVisible()]
        heard.append((name_of(control), QAccessible.queryAccessibleInterface(control).role(), control.toolTip(),
                      any(texts)))
    return heard


def test_every_control_has_a_name_and_a_role_and_an_icon_only_one_a_tooltip_in_the_language(app, settle):
    english = spoken(app)
    i18n.set_language("fr")
    settle()
    french = spoken(app)
    assert [name for name, *_ in french] == [in_french(name) for name, *_ in english]
    for name, role, tooltip, shows in english + french:
        assert name and role in CONTROL_ROLES, (name, role)
        if role == QAccessible.Role.Button and not shows:  # an icon only: the name is in the tooltip too
            assert tooltip == name
