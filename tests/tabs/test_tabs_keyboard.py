"""By keyboard: Tab reaches the tab bar, then the current page, then leaves; the arrows move along the tabs as
they read on screen (Qt's own keys), and the page reached is reported."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

from velkin.material.tabs import Tab

TAB, BACKTAB = Qt.Key.Key_Tab, Qt.Key.Key_Backtab


def framed(qtbot, widget):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    before, after = QPushButton("before"), QPushButton("after")
    for w in (before, widget, after):
        layout.addWidget(w)
    window.show()
    qtbot.waitExposed(window)
    window.activateWindow()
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
