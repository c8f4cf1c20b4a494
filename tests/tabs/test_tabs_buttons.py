"""Icon-and-label tab buttons, and tab texts that follow the language."""
import pytest
from qtpy.QtCore import QEvent, QObject, Qt
from qtpy.QtWidgets import QHBoxLayout, QLabel, QTabBar, QToolButton, QVBoxLayout, QWidget

from velkin.i18n import i18n
from velkin.i18n.use_translation import TEXTS
from velkin.material.tabs import Tabs

from tabs_helpers import page, texts


@pytest.fixture
def french(monkeypatch):
    for en, fr in (("Home", "Accueil"), ("Files", "Fichiers"), ("Settings", "Réglages"), ("Start", "Début")):
        monkeypatch.setitem(TEXTS["fr"], en, fr)


def contents(button):
    layout = button.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


@pytest.mark.parametrize("position, layout_class, text_first", [
    ("top", QVBoxLayout, False),
    ("bottom", QVBoxLayout, True),
    ("start", QHBoxLayout, False),
    ("end", QHBoxLayout, True),
])
def test_button_per_position(tabs, icon, position, layout_class, text_first):
    w = tabs(children=[page("a", "A"), page("b", "B")])
    w.set_tab_with_icon_at_position(1, "Files", icon, position)
    button = w.custom_widgets[1]
    assert w.tabBar().tabButton(1, QTabBar.ButtonPosition.RightSide) is button
    assert type(button.layout()) is layout_class
    assert button.layout().contentsMargins().left() == 0
    text, image = contents(button)[::-1] if not text_first else contents(button)
    assert text.objectName() == "label_text_1" and text.text() == "Files"
    assert image.pixmap().size().toTuple() == (20, 20) and not image.text()
    assert image.alignment() == Qt.AlignmentFlag.AlignVCenter | Qt.AlignmentFlag.AlignHCenter
    assert button.minimumWidth() == button.sizeHint().width() + 24
    assert button.minimumHeight() == button.sizeHint().height()
    assert (w.tabText(1), w.tabIcon(1).isNull(), w.isTabEnabled(1)) == ("", True, True)


def test_unknown_position_gives_an_empty_button(tabs, icon):
    w = tabs(children=[page("a", "A", icon, "start")])
    w.set_tab_with_icon_at_position(0, "A", icon, "middle")
    assert contents(w.custom_widgets[0]) == [] and w.tabText(0) == "" and w.tabIcon(0).isNull()
    w.retranslateUi()
    assert w.tabText(0) == ""


def test_widget_icon_is_placed_as_it_is(tabs):
    star = QLabel("*")
    star.resize(7, 7)
    w = tabs(children=[page("a", "A", star, "end")])
    assert contents(w.custom_widgets[0])[1] is star and star.text() == "*"


def test_second_button_replaces_the_first(tabs, icon):
    w = tabs(children=[page("a", "A", icon, "top")])
    first = w.custom_widgets[0]
    w.set_tab_with_icon_at_position(0, "Again", icon)
    second = w.custom_widgets[0]
    assert second is not first and type(second.layout()) is QVBoxLayout
    assert w.tabBar().tabButton(0, QTabBar.ButtonPosition.RightSide) is second


def test_bad_icon_fails_after_the_earlier_steps(tabs):
    w = tabs(children=[page("a", "A")])
    with pytest.raises(TypeError):
        w.set_tab_with_icon_at_position(0, "A", 42, "top")
    assert 0 not in w.custom_widgets and w.tabText(0) == "A"


def test_label_only_tabs_follow_the_language(tabs, french):
    w = tabs(children=[page("h", "Home"), page("f", "Files")])
    i18n.set_language("fr")
    assert texts(w) == ["Accueil", "Fichiers"]
    i18n.set_language("en")
    assert texts(w) == ["Home", "Files"]


def test_button_tabs_follow_the_language_in_their_button(tabs, icon, french):
    w = tabs(children=[page("h", "Home", icon, "top"), page("f", "Files", icon, "end")])
    i18n.set_language("fr")
    assert texts(w) == ["", ""]
    assert [w.custom_widgets[i].findChild(QLabel, f"label_text_{i}").text() for i in (0, 1)] == ["Accueil", "Fichiers"]


def test_each_tab_by_its_kind_in_a_mixed_widget(tabs, icon, french):
    w = tabs(children=[page("h", "Home"), page("f", "Files", icon, "bottom"), page("s", "Start", icon, "start"),
                       page("i", icon=icon)])
    i18n.set_language("fr")
    assert texts(w) == ["Accueil", "", "Début", ""]
    assert w.custom_widgets[1].findChild(QLabel, "label_text_1").text() == "Fichiers"


def test_start_tab_is_translated_from_the_start(tabs, icon, french):
    i18n.set_language("fr")
    w = tabs(children=[page("s", "Start", icon, "start"), page("h", "Home", icon, "top")])
    assert texts(w) == ["Début", ""]
    assert w.custom_widgets[1].findChild(QLabel, "label_text_1").text() == "Accueil"


def test_a_gone_button_is_skipped(tabs, icon, french):
    w = tabs(children=[page("h", "Home", icon, "top"), page("f", "Files")])
    w.tabBar().setTabButton(0, QTabBar.ButtonPosition.RightSide, None)
    from shiboken6 import delete

    delete(w.custom_widgets[0])
    i18n.set_language("fr")
    assert texts(w) == ["", "Fichiers"]


def test_no_tabs_retranslate_to_nothing(tabs):
    w = tabs()
    w.retranslateUi()
    assert w.count() == 0


def test_callable_label_is_translated(tabs, monkeypatch):
    monkeypatch.setitem(TEXTS["fr"], "Home", "Accueil")
    w = tabs(children=[page("h", lambda: "Home")])
    assert texts(w) == ["Home"]
    i18n.set_language("fr")
    assert texts(w) == ["Accueil"]


@pytest.fixture
def right_to_left_after():
    """The application turns right to left when asked, and back afterwards."""
    from qtpy.QtWidgets import QApplication

    yield lambda: QApplication.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
    QApplication.setLayoutDirection(Qt.LayoutDirection.LeftToRight)


def shown_with_buttons(tabs, icon, qtbot):
    """Tabs of two pages whose labels sit in buttons (icon at the end, icon on top), shown at 500 x 200."""
    w = tabs(children=[page("a", "Home", icon, "end"), page("b", "Settings", icon, "top")])
    w.resize(500, 200)
    with qtbot.waitExposed(w):
        w.show()
    return w


@pytest.mark.parametrize("languages", [["fr"], ["fr", "en"]])
@pytest.mark.parametrize("turn", [False, True])
def test_buttons_after_live_language_and_direction_changes_sit_as_in_tabs_built_then(tabs, icon, french, qtbot,
                                                                                   right_to_left_after, languages,
                                                                                   turn):
    lived = shown_with_buttons(tabs, icon, qtbot)
    if turn:
        right_to_left_after()
    for language in languages:
        i18n.set_language(language)
    qtbot.wait(1)
    fresh = shown_with_buttons(tabs, icon, qtbot)
    for index in (0, 1):
        button, built_then = lived.custom_widgets[index], fresh.custom_widgets[index]
        assert button.minimumSize() == built_then.minimumSize()  # fitted to the text it shows now
        assert button.geometry() == built_then.geometry()
        assert lived.tabBar().tabRect(index) == fresh.tabBar().tabRect(index)


def in_window(qtbot, width, pages=None):
    """(window, Tabs): a shown window `width` px wide holding a Tabs of `pages` (three text tabs if none)."""
    window = QWidget()
    qtbot.addWidget(window)
    w = Tabs(children=pages or [page("a", "Home"), page("b", "Files"), page("c", "Settings")])
    QVBoxLayout(window).addWidget(w)
    window.resize(width, 200)
    with qtbot.waitExposed(window):
        window.show()
    return window, w


@pytest.mark.parametrize("with_buttons", [False, True])
def test_a_tab_made_current_right_after_a_language_change_scrolls_nothing(icon, french, qtbot, with_buttons):
    second = page("b", "Settings", icon, "top") if with_buttons else page("b", "Settings")
    window, w = in_window(qtbot, 500, [page("a", "Home"), second])
    i18n.set_language("fr")
    w.setCurrentIndex(1)  # before the loop runs again: the tabs are wider in French
    i18n.set_language("en")
    qtbot.wait(1)
    assert w.tabBar().tabRect(0).left() == 0


@pytest.mark.parametrize("where", ["application", "tabs"])
def test_buttons_sit_in_their_tabs_after_a_direction_turned_and_back_with_a_tab_change_between(tabs, icon, qtbot,
                                                                                             right_to_left_after,
                                                                                             where):
    from qtpy.QtWidgets import QApplication

    def turn(w, direction):
        if where == "application":
            QApplication.setLayoutDirection(direction)
        else:
            w.setLayoutDirection(direction)

    lived = shown_with_buttons(tabs, icon, qtbot)
    turn(lived, Qt.LayoutDirection.RightToLeft)
    lived.setCurrentIndex(1)  # Qt lays the buttons out here, right to left
    turn(lived, Qt.LayoutDirection.LeftToRight)
    qtbot.wait(1)
    fresh = shown_with_buttons(tabs, icon, qtbot)
    fresh.setCurrentIndex(1)
    qtbot.wait(1)
    for index in (0, 1):
        assert lived.custom_widgets[index].geometry() == fresh.custom_widgets[index].geometry()


class ShowsCounted(QObject):
    """Counts the shows of the bar's scroll buttons."""

    def __init__(self, bar):
        super().__init__()
        self.shows = 0
        self.buttons = bar.findChildren(QToolButton)
        for button in self.buttons:
            button.installEventFilter(self)

    def eventFilter(self, watched, event):
        self.shows += event.type() == QEvent.Type.Show
        return False

    def any_shown(self):
        return any(button.isVisible() for button in self.buttons)


@pytest.mark.parametrize("uses", [True, False])
@pytest.mark.parametrize("width", [500, 130])
def test_a_language_change_shows_scroll_buttons_only_where_the_tabs_overflow_after_it(french, qtbot, uses, width):
    window, w = in_window(qtbot, width)
    bar = w.tabBar()
    bar.setUsesScrollButtons(uses)
    qtbot.wait(1)
    counted = ShowsCounted(bar)
    overflowed = counted.any_shown()
    for language in ("fr", "en", "fr"):
        i18n.set_language(language)
    qtbot.wait(1)
    assert bar.usesScrollButtons() == uses
    assert counted.any_shown() == overflowed == (uses and width < 200)
    if not overflowed:
        assert counted.shows == 0  # not even for the moment the texts were wider than the bar
    window_fresh, fresh = in_window(qtbot, width)
    fresh.tabBar().setUsesScrollButtons(uses)
    qtbot.wait(1)
    assert [bar.tabRect(i) for i in range(3)] == [fresh.tabBar().tabRect(i) for i in range(3)]


def test_a_label_that_fails_in_a_retranslation_leaves_the_scroll_buttons_setting_as_it_was(french, qtbot):
    failing = [False]

    def label():
        if failing[0]:
            raise RuntimeError("no text")
        return "Home"

    window, w = in_window(qtbot, 500)
    w.addTab(page("x", label), "")
    failing[0] = True
    with pytest.raises(RuntimeError, match="no text"):
        w.retranslateUi()
    assert w.tabBar().usesScrollButtons()
