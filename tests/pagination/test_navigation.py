"""Moving between pages, marking the current one, accessible names."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtGui import QAccessible
from qtpy.QtWidgets import QPushButton

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.pagination.ostrikel import Pagination

from pagination_helpers import labels, row, selected


def aria(w):
    return {item: item.accessibleName() for item in row(w)}


def test_accessible_names_on_page_one(bar):
    calls = []

    def label(item_type, page, is_selected):
        calls.append((item_type, page, is_selected))
        return f"{item_type}:{page}:{is_selected}"

    w = bar(count=10, showFirstButton=True, showLastButton=True, getItemAriaLabel=label)
    names = [i.accessibleName() for i in row(w)]
    assert names == ["first:1:False", "previous:1:False", "page:1:True", "page:2:False", "", "page:10:False",
                     "next:2:False", "last:10:False"]


@pytest.mark.parametrize("item_type, named_for", [
    ("first", ("first", 1, False)),
    ("page", ("page", None, False)),
    ("\udc80", ("\udc80", None, False)),  # any text is a type; an unknown one names no page
    (5, (5, None, False)),
])
def test_any_item_type_is_handed_to_the_callback(bar, item_type, named_for):
    calls = []
    w = bar(count=3, getItemAriaLabel=lambda *a: calls.append(a) or "name")
    calls.clear()
    item = QPushButton()
    w._set_aria_label(item, item_type)
    assert calls == [named_for] and item.accessibleName() == "name"


def test_step_items_named_for_the_edge_pages(bar):
    w = bar(count=4, page=4, getItemAriaLabel=lambda t, p, s: f"{t}:{p}")
    assert w.next_button.accessibleName() == "next:4"
    w = bar(count=4, page=1, getItemAriaLabel=lambda t, p, s: f"{t}:{p}")
    assert w.prev_button.accessibleName() == "previous:1"


def spoken(widget):
    """What assistive technology is told: the accessible name, and the tooltip."""
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name), widget.toolTip()


ENGLISH = [("Go to first page", "Go to first page"), ("Go to previous page", "Go to previous page"),
           ("page 1", ""), ("Go to page 2", ""), ("...", ""), ("Go to page 10", ""),
           ("Go to next page", "Go to next page"), ("Go to last page", "Go to last page")]
FRENCH = [("Aller à la première page", "Aller à la première page"),
          ("Aller à la page précédente", "Aller à la page précédente"), ("page 1", ""), ("Aller à la page 2", ""),
          ("...", ""), ("Aller à la page 10", ""), ("Aller à la page suivante", "Aller à la page suivante"),
          ("Aller à la dernière page", "Aller à la dernière page")]


@pytest.mark.parametrize("shape", ["circular", "rounded"])
def test_without_a_callback_the_bar_names_its_items_in_the_current_language(bar, shape):
    w = bar(count=10, showFirstButton=True, showLastButton=True, shape=shape)
    assert [spoken(item) for item in row(w)] == ENGLISH
    i18n.set_language("fr")
    assert [spoken(item) for item in row(w)] == FRENCH
    w.go_to_page(2)  # the items built now are named in French, the current page as such
    assert [spoken(item)[0] for item in w.page_buttons] == ["Aller à la page 1", "page 2", "Aller à la page 3",
                                                            "...", "Aller à la page 10"]
    i18n.set_language("vi")
    assert spoken(w.next_button) == ("Đi tới trang sau", "Đi tới trang sau")
    assert spoken(w.page_buttons[1])[0] == "trang 2"


def test_a_name_the_bar_did_not_give_stays(bar):
    def render(params):
        item = QPushButton(params["text"])
        if params["text"] == "2":
            item.setAccessibleName("second")
        return item

    w = bar(count=10, renderItem=render)
    assert [spoken(item)[0] for item in w.page_buttons] == ["page 1", "second", "...", "Go to page 10"]
    w.next_button.setAccessibleName("onward")  # renamed by the caller after the build
    i18n.set_language("fr")
    assert [spoken(item)[0] for item in w.page_buttons] == ["page 1", "second", "...", "Aller à la page 10"]
    assert spoken(w.next_button)[0] == "onward" and spoken(w.prev_button)[0] == "Aller à la page précédente"


def test_names_from_the_callback_win_and_stay_through_a_language_change(bar):
    w = bar(count=3, showFirstButton=True, getItemAriaLabel=lambda t, p, s: f"{t} {p}")
    names = [spoken(item) for item in row(w)]
    assert names == [("first 1", "first 1"), ("previous 1", "previous 1"), ("page 1", ""), ("page 2", ""),
                     ("page 3", ""), ("next 2", "next 2")]
    i18n.set_language("fr")
    assert [spoken(item) for item in row(w)] == names


def test_click_marks_then_reports(bar, qtbot):
    order = []
    w = bar(count=10, page=2, onChange=lambda *a: order.append(("onChange", a, selected(w))))
    w.pageChanged.connect(lambda p: order.append(("pageChanged", p)))
    target = next(i for i in w.page_buttons if i.text() == "3")
    qtbot.mouseClick(target, Qt.MouseButton.LeftButton)
    assert order == [("onChange", (None, 3), [3]), ("pageChanged", 3)]
    assert w._current_page == 3


@pytest.mark.parametrize("page", [0, 11, -1])
def test_out_of_range_pages_are_ignored(bar, page):
    reported = []
    w = bar(count=10, page=5, onChange=lambda *a: reported.append(a))
    w.pageChanged.connect(reported.append)
    w.go_to_page(page)
    assert reported == [] and w._current_page == 5


def test_same_page_is_reported_again(bar):
    reported = []
    w = bar(count=10, page=5, onChange=lambda *a: reported.append(a))
    w.go_to_page(5)
    assert reported == [(None, 5)]


def test_steps_stop_at_the_ends(bar):
    w = bar(count=3)
    assert not w.prev_button.isEnabled() and w.next_button.isEnabled()
    w.prev_page()
    assert w._current_page == 1
    w.next_page()
    w.next_page()
    w.next_page()
    assert w._current_page == 3
    assert w.prev_button.isEnabled() and not w.next_button.isEnabled()


def test_window_follows_navigation(bar):
    w = bar(count=10)
    w.next_page()
    w.next_page()
    assert w._current_page == 3
    assert labels(w) == [1, 2, 3, 4, "...", 10] and selected(w) == [3]
    w.go_to_page(7)
    assert labels(w) == [1, "...", 6, 7, 8, 9, 10] and selected(w) == [7]
    assert w.prev_button.isEnabled() and w.next_button.isEnabled()


def test_window_follows_clicks_on_its_own_items(bar, qtbot):
    w = bar(count=20, page=5)
    for _ in range(3):
        last_number = [i for i in w.page_buttons if i.text().isdigit()][-2]
        qtbot.mouseClick(last_number, Qt.MouseButton.LeftButton)
    assert w._current_page == 8 and selected(w) == [8]


def test_current_page_above_count(bar):
    reported = []
    w = bar(count=5, page=8, onChange=lambda *a: reported.append(a[1]))
    assert not w.next_button.isEnabled()
    w.next_page()
    w.go_to_page(7)
    assert reported == []
    w.prev_page()
    assert reported == [7] and w._current_page == 7


def test_disabled_bar_ignores_everything(bar, qtbot):
    reported = []
    w = bar(count=5, page=3, disabled=True, onChange=lambda *a: reported.append(a))
    for action in (w.prev_page, w.next_page, lambda: w.go_to_page(4)):
        action()
    for item in w.page_buttons:
        item.click()
    assert reported == [] and w._current_page == 3
    assert not w.prev_button.isEnabled() and not w.next_button.isEnabled()


def test_rendered_items_are_never_re_marked(bar):
    w = bar(count=3, renderItem=lambda params: QPushButton(params["text"]))
    w.go_to_page(2)  # nothing to mark, nothing breaks
    assert w._current_page == 2


def test_on_change_error_leaves_page_changed_unemitted(bar, qtbot):
    def fail(*_):
        raise RuntimeError("callback failed")

    emitted = []
    w = bar(count=5, onChange=fail)
    w.pageChanged.connect(emitted.append)
    with pytest.raises(RuntimeError, match="callback failed"):
        w.go_to_page(2)
    assert w._current_page == 2 and emitted == []


def test_uncomparable_page_raises_before_anything_changes(bar):
    w = bar(count=5)
    with pytest.raises(TypeError):
        w.go_to_page("3")
    assert w._current_page == 1


LAST = 2**31 - 1  # the largest page pageChanged(int) carries


@pytest.mark.parametrize("prop", ["count", "page", "defaultPage"])
@pytest.mark.parametrize("given", [lambda v: v, State], ids=["plain", "State"])
def test_pages_past_what_page_changed_carries_are_refused(bar, prop, given):
    props = dict(count=LAST)
    props[prop] = given(LAST + 1)
    with pytest.raises(ValueError, match=rf"^{prop} must be at most 2147483647, the largest page pageChanged can "
                                         r"carry, but got 2147483648$"):
        Pagination(**props)


@pytest.mark.parametrize("prop, value, message", [
    ("count", 2**40, "count must be at most 2147483647"),
    ("page", -2**31 - 1, "page must be at least -2147483648, the smallest page pageChanged can carry"),
])
def test_a_state_that_moves_past_the_signal_s_range_is_refused(bar, qtbot, prop, value, message):
    state = State(10 if prop == "count" else 3)
    w = bar(**{"count": 10, "page": 3, prop: state})
    with qtbot.capture_exceptions() as caught:
        state.value = value
    assert [(type(e), str(e).split(",")[0]) for _, e, _ in caught] == [(ValueError, message.split(",")[0])]
    assert w._current_page == 3 and labels(w) == [1, 2, 3, 4, "...", 10]


def test_the_last_page_the_signal_carries_is_reported_whole(bar, qtbot):
    changes, signalled = [], []
    w = bar(count=LAST, page=LAST - 1, onChange=lambda _, page: changes.append(page))
    w.pageChanged.connect(signalled.append)
    w.next_page()
    w.next_page()  # already on the last page
    assert changes == signalled == [LAST] and w._current_page == LAST


class QuietCount(State):
    """A count whose value changes without saying so."""

    @property
    def value(self):
        return self._value

    @value.setter
    def value(self, new_value):
        self._value = new_value


def test_no_receiver_gets_a_page_the_signal_cannot_carry(bar):
    count, reported = QuietCount(LAST), []
    w = bar(count=count, page=LAST, onChange=lambda _, page: reported.append(page))
    w.pageChanged.connect(reported.append)
    count.value = 2**40
    with pytest.raises(ValueError, match="^page must be at most 2147483647"):
        w.next_page()
    assert reported == [] and w._current_page == LAST
