"""A mode change restyles the stand-ins from texts and icons made once, and only where something changed."""

import pytest
from qtpy.QtCore import QEvent, QObject
from qtpy.QtGui import QColor, QPixmap

from velkin.material.button import Button, IconButton
from velkin.material.button._style import SIZES, button_qss, themed_button_qss
from velkin.material.checkbox import Checkbox
from velkin.material.pagination import Pagination
from velkin.material.py_iconify import Iconify, PyIconify
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.palette import create_palette
from velkin.material.typography import Typography

MODES = ("light", "dark", "light", "dark")


def built_afresh(mode, variant, color, selected=False, sx=None, text="x", size="medium"):
    """The text a Button of this look shows in `mode`, made from a new palette without any cache."""
    _, font_size, padding, _ = SIZES[size]
    return button_qss(create_palette(mode), variant=variant, color=color, selected=selected, radius=4,
                      font_size=font_size, padding=f"0px {padding}px" if text else 0, sx=sx)[0]


def icon_colour(button):
    return button.icon().pixmap(24).toImage().pixelColor(12, 12).name().upper()


@pytest.mark.parametrize("variant", ["text", "outlined", "contained", "soft"])
@pytest.mark.parametrize("color, selected, sx, text", [
    ("standard", False, None, "x"),
    ("primary", True, None, "x"),
    ("error", False, {"border-radius": "18px", ":hover": {"color": "red"}}, "x"),
    ("warning", True, {}, ""),
])
def test_button_text_is_right_in_each_mode_after_each_change(make, variant, color, selected, sx, text):
    theme = useTheme()
    button = make(Button, text=text, variant=variant, color=color, selected=selected, sx=sx)
    icon_button = make(IconButton, icon=Iconify("minus"), variant=variant, color=color)
    for mode in MODES:
        theme.set_mode(mode)
        assert button.styleSheet() == built_afresh(mode, variant, color, selected, sx, text)
        foreground = button_qss(theme.palette, variant=variant, color=color, selected=False, radius=18,
                                font_size=14, padding=0, icon_only=True)[1]
        assert icon_colour(icon_button) == QColor(foreground).name().upper()


@pytest.mark.parametrize("sx, declaration", [
    ({"border-radius": 1}, "border-radius: 1px;"),
    ({"border-radius": True}, "border-radius: True;"),  # hashes as 1 does, renders otherwise
    ({"border-radius": 1.5}, "border-radius: 1.5px;"),
    ({"border-radius": "1"}, "border-radius: 1;"),
    ({"border-radius": [1]}, "border-radius: [1];"),  # not hashable: made every time
    ({"border-radius": QColor("#010203")}, "border-radius: "),
])
def test_looks_that_hash_alike_keep_their_own_text(sx, declaration):
    palette = useTheme().palette
    args = dict(variant="text", color="standard", selected=False, radius=4, font_size=14, padding=0)
    themed_button_qss(palette, sx={"border-radius": 1}, **args)  # in the cache first
    text = themed_button_qss(palette, sx=sx, **args)[0]
    assert text == button_qss(palette, sx=sx, **args)[0]
    assert declaration in text.split("\n")[0]


def test_a_style_map_changed_by_its_owner_shows_at_the_next_mode_change(make):
    sx = {"border-radius": "3px"}
    button = make(Button, text="x", sx=sx)
    sx["border-radius"] = "9px"
    useTheme().set_mode("dark")
    assert button.styleSheet() == built_afresh("dark", "text", "standard", sx={"border-radius": "9px"})


def test_icon_renders_are_shared_and_stay_unchanged_by_a_copy(qtbot):
    first, again = PyIconify("minus", "#FF0000"), PyIconify("minus", "#FF0000")
    assert first.cacheKey() == again.cacheKey()
    assert (first.key, first.color) == ("minus", "#FF0000")
    others = [PyIconify("minus", "#0000FF"), PyIconify("minus", "#80FF0000"), PyIconify("plus", "#FF0000"),
              PyIconify("minus", "#FF0000", size=16)]
    assert len({first.cacheKey(), *(icon.cacheKey() for icon in others)}) == 5
    assert others[1].pixmap(24).toImage().pixelColor(12, 12).alpha() < 255  # drawn with the colour's alpha
    blue = QPixmap(24, 24)
    blue.fill(QColor("#0000FF"))
    first.addPixmap(blue)  # the copy detaches: the shared render stays as it was
    assert PyIconify("minus", "#FF0000").pixmap(24).toImage().pixelColor(12, 12).name() == "#ff0000"
    assert PyIconify("minus", "#FF0000").pixmap(24).toImage().pixelColor(12, 2).alpha() == 0


class StyleChanges(QObject):
    """Counts the StyleChange events (one per polish) of each watched widget."""

    def __init__(self, widgets):
        super().__init__()
        self.counts = {id(w): 0 for w in widgets}
        for widget in widgets:
            widget.installEventFilter(self)

    def eventFilter(self, watched, event):
        if event.type() == QEvent.Type.StyleChange and id(watched) in self.counts:
            self.counts[id(watched)] += 1
        return False


def test_only_changed_texts_are_set(make, style_sheet_spy):
    theme = useTheme()
    SpyButton, sheets = style_sheet_spy(Button)
    button = make(SpyButton, text="x", color="primary")
    SpyIconButton, icon_sheets = style_sheet_spy(IconButton)
    icon_button = make(SpyIconButton, icon=Iconify("minus"))
    SpyLabel, label_sheets = style_sheet_spy(Typography)
    label = make(SpyLabel, text="fixed", sx={"color": "#FF0000"})  # the same text in both modes
    for widget in (button, icon_button, label):
        widget.show()
    sheets.clear(), icon_sheets.clear(), label_sheets.clear()
    icon = icon_button.icon().cacheKey()
    theme.set_mode("dark")
    assert sheets == [built_afresh("dark", "text", "primary")] and len(icon_sheets) == 1
    assert label_sheets == []
    assert icon_button.icon().cacheKey() != icon

    # The limit's way: with the theme's signal blocked, the mode changes and
    # the new mode's text is set directly. What the widget holds is what counts,
    # not the mode it styled itself for last.
    theme.signal.blockSignals(True)
    try:
        theme.set_mode("light")
    finally:
        theme.signal.blockSignals(False)
    button.setStyleSheet(built_afresh("light", "text", "primary"))
    sheets.clear()
    polishes = StyleChanges([button])
    theme.signal.changed.emit()
    assert sheets == [] and polishes.counts[id(button)] == 0
    theme.set_mode("dark")
    assert sheets == [built_afresh("dark", "text", "primary")] and polishes.counts[id(button)] == 1


def test_a_widget_whose_text_stays_repaints_its_theme_colours(make, qtbot, settle):
    box = make(Checkbox, checked=True)
    with qtbot.waitExposed(box):
        box.show()
    useTheme().set_mode("dark")
    settle()
    text = box.styleSheet()
    repaints = []
    box.paintEvent = lambda event, paint=box.paintEvent: (repaints.append(1), paint(event))
    useTheme().signal.changed.emit()  # the same mode again: nothing to set, the tick is drawn anew
    qtbot.waitUntil(lambda: bool(repaints))
    assert box.styleSheet() == text


def grab(widget):
    widget.show()
    return widget.grab().toImage()


@pytest.mark.parametrize("build", [
    lambda: Button(text="Go", variant="contained", color="primary"),
    lambda: Button(text="Go", variant="outlined", color="error", selected=True),
    lambda: IconButton(icon=Iconify("close"), color="primary"),
    lambda: IconButton(icon=Iconify("minus"), variant="soft"),
    lambda: Pagination(count=100),
], ids=["contained", "outlined", "icon", "soft icon", "pagination"])
def test_hidden_widgets_show_the_mode_they_missed(qtbot, settle, build):
    theme = useTheme()
    never_shown, shown_before = build(), build()
    for widget in (never_shown, shown_before):
        qtbot.addWidget(widget)
    grab(shown_before)
    shown_before.hide()
    for mode in ("dark", "light", "dark"):
        theme.set_mode(mode)
        settle()
        fresh = build()
        qtbot.addWidget(fresh)
        want = grab(fresh)
        assert grab(never_shown) == want and grab(shown_before) == want
        fresh.hide(), never_shown.hide(), shown_before.hide()
        settle()
