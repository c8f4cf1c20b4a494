"""Keyboard focus across rebuilds of the page items: it stays on the bar, on the selected page item."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QApplication, QLineEdit, QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels, row, selected


@pytest.fixture
def window(qtbot):
    """Shows a bar built from `props` in an active window beside a line edit; gives (bar, line edit)."""
    pages = []  # the windows live as long as the test

    def show(**props):
        page = QWidget()
        qtbot.addWidget(page)
        pages.append(page)
        layout = QVBoxLayout(page)
        bar, other = Pagination(**props), QLineEdit()
        layout.addWidget(bar)
        layout.addWidget(other)
        with qtbot.waitExposed(page):
            page.show()
        with qtbot.waitActive(page):
            page.activateWindow()
        return bar, other

    return show


def number(bar, page):
    return next(item for item in bar.page_buttons if item.text() == str(page))


def focused(bar):
    """The page the focused item of the bar stands for, or what else holds the focus."""
    widget = QApplication.focusWidget()
    if widget in bar.page_buttons:
        return int(widget.text())
    return widget


def rendered(params):
    return QPushButton(params["text"])


@pytest.mark.parametrize("props, item, page, window_after", [
    # a numbered item, taken out with the window it stood in
    ({"count": 10}, lambda bar: number(bar, 2), 2, [1, 2, 3, "...", 10]),
    ({"count": 10, "page": 5}, lambda bar: number(bar, 6), 6, [1, "...", 5, 6, 7, "...", 10]),
    ({"count": 10, "renderItem": rendered}, lambda bar: number(bar, 10), 10, [1, "...", 9, 10]),
    # the step and end items, which stay in the row
    ({"count": 10}, lambda bar: bar.next_button, 2, [1, 2, 3, "...", 10]),
    ({"count": 10, "page": 2}, lambda bar: bar.prev_button, 1, [1, 2, "...", 10]),  # and turns disabled
    ({"count": 10, "showLastButton": True}, lambda bar: bar._button_references[-1], 10, [1, "...", 9, 10]),
    ({"count": 10, "page": 3, "showFirstButton": True}, lambda bar: bar._button_references[0], 1,
     [1, 2, "...", 10]),
])
def test_keyboard_activation_leaves_the_focus_on_the_selected_page_item(window, qtbot, props, item, page,
                                                                       window_after):
    bar, _ = window(**props)
    target = item(bar)
    target.setFocus()
    assert target.hasFocus()
    qtbot.keyClick(target, Qt.Key.Key_Space)
    assert bar._current_page == page and labels(bar) == window_after
    assert focused(bar) == page and number(bar, page).hasFocus()
    if "renderItem" not in props:
        assert selected(bar) == [page]
    qtbot.wait(10)  # the released items are deleted; the focus stays
    assert focused(bar) == page
    # Activated again from there, the item moves on with the focus.
    if page > 1:
        qtbot.keyClick(number(bar, page - 1), Qt.Key.Key_Space)
        assert focused(bar) == page - 1


@pytest.mark.parametrize("prop, values", [
    ("count", [4, 6]),  # the page items are rebuilt
    ("size", ["small", "large"]),  # the whole row is rebuilt
    ("page", [3, 4]),
])
def test_a_rebuild_from_a_state_keeps_the_focus_on_the_bar(window, prop, values):
    states = {"count": State(10), "size": State("medium"), "page": State(2)}
    bar, _ = window(**states)
    for focus, value in zip([lambda: number(bar, bar._current_page), lambda: bar.next_button], values):
        focus().setFocus()
        states[prop].set_value(value)
        assert focused(bar) == bar._current_page


@pytest.mark.parametrize("rebuild", [
    lambda bar: bar.next_page(),
    lambda bar: bar.go_to_page(7),
    lambda bar: bar.create_page_buttons(),
    lambda bar: bar._init_ui(),
])
def test_a_rebuild_takes_no_focus_the_bar_did_not_have(window, rebuild):
    bar, other = window(count=10)
    other.setFocus()
    rebuild(bar)
    assert QApplication.focusWidget() is other
    other.clearFocus()
    rebuild(bar)
    assert QApplication.focusWidget() is None



def tab_stops(bar):
    """The items Tab can stop on, in the row's order."""
    return [item for item in row(bar) if item.isVisible() and item.focusPolicy() & Qt.FocusPolicy.TabFocus]


def tab_walk(start, length):
    """The first `length` shown, focusable widgets of the focus chain from `start` on."""
    out, widget = [], start
    while len(out) < length:
        if widget.isVisible() and widget.focusPolicy() & Qt.FocusPolicy.TabFocus:
            out.append(widget)
        widget = widget.nextInFocusChain()
        assert widget is not start, "the chain ended before the row did"
    return out


@pytest.mark.parametrize("props, rebuild", [
    (dict(count=20), lambda bar, _: bar.go_to_page(5)),
    (dict(count=20, renderItem=rendered), lambda bar, _: bar.next_page()),
    (dict(count=20, hidePrevButton=True, showLastButton=True), lambda bar, _: bar.go_to_page(10)),
    (dict(count="count"), lambda bar, states: states["count"].set_value(30)),  # the page items again
    (dict(count=20, showFirstButton="first"),
     lambda bar, states: (bar.go_to_page(9), states["first"].set_value(True))),  # the whole row
], ids=["navigation", "rendered", "no previous item", "count State", "whole row"])
def test_tab_moves_along_the_row_in_row_order_after_a_rebuild(window, qtbot, props, rebuild):
    states = {"count": State(10), "first": State(False)}
    bar, other = window(**{k: states.get(v, v) if isinstance(v, str) else v for k, v in props.items()})
    rebuild(bar, states)
    qtbot.wait(10)  # the released items are gone, the new ones shown
    stops = tab_stops(bar)
    assert len(stops) >= 5 and tab_walk(stops[0], len(stops) + 1) == stops + [other]


# Each rebuild hands the focus to a new item whose handler navigates again; with the bar also following its own page
# State, that chain doubled at every page and, for 50 pages, never ended. Run apart, so that a hang fails the test.
NAVIGATES_ON_FOCUS = """
import sys
from qtpy.QtWidgets import QApplication, QPushButton, QVBoxLayout, QWidget
from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination

app = QApplication([])
bars, focus_calls = [], []


class Eager(QPushButton):
    def focusInEvent(self, event):
        super().focusInEvent(event)
        focus_calls.append(self.text())
        if bars:
            bars[0].next_page() if sys.argv[1] == "next" else bars[0].go_to_page(int(self.text()))


page = State(1)
window = QWidget()
bar = Pagination(count=50, page=page, onChange=lambda _, p: page.set_value(p),
                 renderItem=lambda params: Eager(params["text"]))
QVBoxLayout(window).addWidget(bar)
window.show()
window.activateWindow()
app.processEvents()
bars.append(bar)
focus_calls.clear()
next(item for item in bar.page_buttons if item.text() == "2").setFocus()
app.processEvents()
print(len(focus_calls), bar._current_page)
"""


@pytest.mark.parametrize("navigation", ["next", "own page"])
def test_an_item_that_navigates_on_focus_ends_promptly(run_program, navigation):
    calls, page = map(int, run_program(NAVIGATES_ON_FOCUS, navigation, timeout=60).split())
    assert calls <= 3 and page <= 4


def tab_to(qtbot, target, presses=12):
    """Presses Tab from the focused widget until `target` has the focus."""
    for _ in range(presses):
        if target.hasFocus():
            return
        qtbot.keyClick(QApplication.focusWidget(), Qt.Key.Key_Tab)
    assert target.hasFocus()


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("props, item", [
    ({"count": 5, "page": 2}, lambda bar: bar.prev_button),  # round
    ({"count": 5, "page": 2, "shape": "rounded"}, lambda bar: bar.next_button),  # a text-less Button
    ({"count": 20, "page": 2}, lambda bar: number(bar, 20)),  # rounded to its size's radius
    ({"count": 5, "showLastButton": True}, lambda bar: bar._button_references[-1]),
], ids=["previous", "rounded next", "page item", "last"])
def test_keyboard_focus_rings_the_item_and_other_focus_does_not(window, qtbot, contrast, mode, props, item,
                                                               keyboard_mark):
    from velkin.material.styles import useTheme

    useTheme().set_mode(mode)
    bar, other = window(**props)
    target = item(bar)
    at_rest, hint = target.grab().toImage(), target.sizeHint()
    other.setFocus()
    tab_to(qtbot, target)
    focused = target.grab().toImage()
    palette = useTheme().palette
    edge = focused.pixelColor(target.width() // 2, 1)
    assert edge == QColor(palette.primary.main) and contrast(edge, QColor(palette.background.paper)) >= 3
    assert focused.pixelColor(target.width() // 2, target.height() - 2) == edge  # all round
    # the corners stay outside a round or pill-shaped item's ring
    assert focused.pixelColor(0, 0) == at_rest.pixelColor(0, 0)
    assert target.sizeHint() == hint and focused != at_rest
    qtbot.mouseClick(other, Qt.MouseButton.LeftButton)  # focus after a click is not the keyboard's
    target.setFocus()
    assert target.hasFocus() and (target.grab().toImage() == at_rest) is not keyboard_mark(target)
