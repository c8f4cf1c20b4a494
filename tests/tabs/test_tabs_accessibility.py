"""By keyboard: Tab reaches the tab bar, then the current page, then leaves; the arrows move along the tabs as
they read on screen (Qt's own keys), and the page reached is reported; while the bar holds focus that came by
keyboard, the current tab shows the focus ring. Every tab has a name in the current language, and a tab with
an icon only has it as its tooltip too."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible, QColor
from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

from velkin.i18n import i18n
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab

TAB, BACKTAB = Qt.Key.Key_Tab, Qt.Key.Key_Backtab


def framed(qtbot, widget):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    before, after = QPushButton("before"), QPushButton("after")
    for w in (before, widget, after):
        layout.addWidget(w)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    qtbot.waitUntil(window.isActiveWindow)
    before.setFocus()
    return window, before, after


def focus_walk(qtbot, window, key, count):
    seen = []
    for _ in range(count):
        qtbot.keyClick(window.focusWidget(), key)
        seen.append(window.focusWidget())
    return seen


def test_tab_visits_the_bar_then_the_page_then_leaves(qtbot, tabs):
    inside = QPushButton("inside")
    widget = tabs(children=[Tab(label="One", key="one", children=[inside]), Tab(label="Two", key="two")])
    window, before, after = framed(qtbot, widget)
    bar = widget.tabBar()
    assert focus_walk(qtbot, window, TAB, 3) == [bar, inside, after]
    assert focus_walk(qtbot, window, BACKTAB, 3) == [inside, bar, before]


@pytest.mark.parametrize("justify", ["flex-start", "flex-end"])
def test_arrows_move_along_the_tabs_as_they_read(qtbot, tabs, justify):
    changes = []
    widget = tabs(children=[Tab(label=t, key=t) for t in ("one", "two", "three")], justifyContent=justify,
                  onChange=changes.append)
    window, before, _ = framed(qtbot, widget)
    qtbot.keyClick(before, TAB)
    bar = widget.tabBar()
    on_screen = sorted(range(bar.count()), key=lambda i: bar.tabRect(i).x())
    keys_left_to_right = [widget.widget(i)._key for i in on_screen]
    assert keys_left_to_right == ["one", "two", "three"]
    widget.setCurrentIndex(on_screen[0])
    changes.clear()
    qtbot.keyClick(bar, Qt.Key.Key_Right)
    qtbot.keyClick(bar, Qt.Key.Key_Right)
    qtbot.keyClick(bar, Qt.Key.Key_Left)
    assert changes == ["two", "three", "two"]


def close(a, b, tolerance=16):
    return all(abs(p - q) <= tolerance for p, q in zip(a.getRgb()[:3], b.getRgb()[:3]))


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("with_icons", [False, True])
def test_keyboard_focus_rings_the_current_tab_and_a_click_does_not(qtbot, tabs, icon, mode, with_icons,
                                                                   keyboard_mark):
    useTheme().set_mode(mode)
    pages = [Tab(label=t, key=t, icon=icon if with_icons else None, iconPosition="top") for t in ("one", "two")]
    widget = tabs(children=pages)
    window, before, _ = framed(qtbot, widget)
    bar = widget.tabBar()
    hint, at_rest = bar.sizeHint(), bar.grab().toImage()
    qtbot.keyClick(before, TAB)
    assert bar.hasFocus()
    focused = bar.grab().toImage()
    rect = bar.tabRect(widget.currentIndex())
    primary, paper = QColor(useTheme().palette.primary.main), QColor(useTheme().palette.background.paper)
    middle = rect.center().x()
    assert close(focused.pixelColor(middle, rect.top() + 1), primary)
    assert close(focused.pixelColor(middle, rect.top() + 2), paper)
    assert focused.pixelColor(bar.tabRect(1).center().x(), 1) == at_rest.pixelColor(bar.tabRect(1).center().x(), 1)
    assert bar.sizeHint() == hint
    # The bar takes no focus from a click; focus given for a mouse reason shows no ring.
    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    bar.setFocus(Qt.FocusReason.MouseFocusReason)
    assert bar.hasFocus()
    assert (bar.grab().toImage() == at_rest) is not keyboard_mark(bar)


def tab_names(widget):
    bar = QAccessible.queryAccessibleInterface(widget.tabBar())
    return [bar.child(i).text(QAccessible.Text.Name) for i in range(widget.count())]


def test_every_tab_is_named_in_the_current_language(tabs, icon):
    named_page = Tab(icon=icon, key="settings")
    named_page.setAccessibleName("Settings")
    widget = tabs(children=[Tab(label="Next page", key="next"),                         # a tab of its own text
                            Tab(label="Last page", key="last", icon=icon, iconPosition="top"),  # a button tab
                            Tab(icon=icon, key="plain"),                                 # an icon only
                            named_page])
    bar = widget.tabBar()
    assert tab_names(widget) == ["Next page", "Last page", "Tab 3", "Settings"]
    assert [bar.tabToolTip(i) for i in range(4)] == ["", "", "Tab 3", "Settings"]
    i18n.set_language("fr")
    assert tab_names(widget) == ["Page suivante", "Dernière page", "Onglet 3", "Settings"]
    assert [bar.tabToolTip(i) for i in range(4)] == ["", "", "Onglet 3", "Settings"]
    assert QAccessible.queryAccessibleInterface(bar).child(0).role() == QAccessible.Role.PageTab
