"""A theme mode change (and a language change) reaches every live widget, hidden ones included, and a restyle
hands Qt a style text only where it changed."""
import pytest
from qtpy.QtWidgets import QApplication, QLabel, QWidget

from velkin.i18n import i18n
from velkin.i18n.use_translation import translate
from velkin.material.avatar import Avatar
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.hooks import State
from velkin.material.button import Button, IconButton
from velkin.material.chip import Chip
from velkin.material.dialog import Dovrin
from velkin.material.pagination import Pagination
from velkin.material.select import Harvinet
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs

# Each family as the restyle reaches it: how to make one, and its restyle slot.
FAMILIES = {
    "avatar": (lambda: Avatar(icon="check", color="primary", badge="success"), "_set_stylesheet"),
    "chip": (lambda: Chip(label="Qt", color="secondary", variant="outlined", onDelete=print), "slot_set_stylesheet"),
    "tabs": (lambda: Tabs(children=[Tab(label="Home", key="h", children=[QLabel("page")]),
                                    Tab(label="Files", key="f", children=[QLabel("files")])]), "_update_stylesheet"),
    "breadcrumbs": (lambda: Breadcrumbs(children=[QLabel("Home"), QLabel("Docs")]), "_set_stylesheet"),
    "dialog row": (lambda: Dovrin(children=[Button(text="OK")]), "_set_stylesheet"),
    "pagination": (lambda: Pagination(count=5, variant="outlined"), "_set_stylesheet"),
    "multi input": (lambda: Harvinet(children=[Chip(label="Qt"), HSpacer()]), "_set_stylesheet"),
}


@pytest.fixture(params=FAMILIES, ids=list(FAMILIES))
def family(request):
    return FAMILIES[request.param]


def shown_image(qtbot, settle, widget):
    widget.resize(420, 120)
    with qtbot.waitExposed(widget):
        widget.show()
    # Without the focus, which only one of two windows would show.
    focused = QApplication.focusWidget()
    if focused is not None:
        focused.clearFocus()
    settle()
    return widget.grab().toImage()


@pytest.mark.parametrize("modes", [("dark",), ("dark", "light", "dark")])
def test_a_widget_hidden_through_mode_changes_shows_the_mode_when_shown(qtbot, settle, family, modes):
    make, _ = family
    theme = useTheme()
    hidden = make()
    qtbot.addWidget(hidden)
    for mode in modes:
        theme.set_mode(mode)
        settle()
    fresh = make()
    qtbot.addWidget(fresh)
    assert shown_image(qtbot, settle, hidden) == shown_image(qtbot, settle, fresh)


def styled_by_the_family(root):
    """`root` and the widgets under it that hold a style text of the family's making (the buttons a row or a
    bar holds style themselves)."""
    return [w for w in [root, *root.findChildren(QWidget)]
            if w.styleSheet() and not isinstance(w, (Button, IconButton))]


def spied(widgets):
    """Makes each of `widgets` record itself whenever it is handed a style text."""
    handed = []
    for widget in widgets:

        def record(text, widget=widget, own=widget.setStyleSheet):
            handed.append(widget)
            own(text)

        widget.setStyleSheet = record
    return handed


def test_a_restyle_hands_qt_only_the_texts_that_changed(qtbot, settle, family):
    make, restyle = family
    widget = make()
    qtbot.addWidget(widget)
    widget.show()
    settle()
    styled = styled_by_the_family(widget)
    handed = spied(styled)
    getattr(widget, restyle)()
    settle()
    assert handed == []  # nothing changed, nothing set

    before = [w.styleSheet() for w in styled]
    useTheme().set_mode("dark")
    settle()
    changed = [w for w, text in zip(styled, before) if w.styleSheet() != text]
    assert sorted(map(id, handed)) == sorted(map(id, changed))  # each changed text set once, no other


def test_a_text_set_behind_the_restyles_back_is_replaced(qtbot, family):
    make, restyle = family
    widget = make()
    qtbot.addWidget(widget)
    own = widget.styleSheet()
    QWidget.setStyleSheet(widget, "")
    getattr(widget, restyle)()
    assert widget.styleSheet() == own


def test_hidden_tabs_and_avatars_show_the_new_language_when_shown(qtbot, settle):
    def made():
        tabs = Tabs(children=[Tab(label=lambda: translate("Tab {number}").replace("{number}", "1"), key="t",
                                  children=[QLabel("page")])])
        avatar = Avatar(text=State(lambda: translate("Avatar")), customText=True, color="primary")
        for widget in (tabs, avatar):
            qtbot.addWidget(widget)
        return tabs, avatar

    hidden = made()
    i18n.set_language("vi")
    settle()
    fresh = made()
    assert [w.tabBar().tabText(0) for w in (hidden[0], fresh[0])] == ["Thẻ 1"] * 2
    assert [w.text() for w in (hidden[1], fresh[1])] == ["Ảnh đại diện"] * 2
    assert shown_image(qtbot, settle, hidden[0]) == shown_image(qtbot, settle, fresh[0])
