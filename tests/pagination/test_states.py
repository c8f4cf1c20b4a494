"""Following States, and letting go of them."""
import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.hooks import State
from velkin.material.styles import useTheme

from pagination_helpers import labels, row, selected


def receivers(state):
    return state.receivers("2valueChanged(PyObject)")


def test_plain_props_connect_nothing(bar):
    w = bar(count=5)
    assert w._connect_signals() is None  # nothing to connect: no error either


@pytest.mark.parametrize(
    "prop, first, second, effect",
    [
        ("color", "primary", "secondary", "row"),
        ("disabled", False, True, "row"),
        ("getItemAriaLabel", None, lambda *a: "x", "row"),
        ("hideNextButton", False, True, "row"),
        ("hidePrevButton", False, True, "row"),
        ("shape", "circular", "rounded", "row"),
        ("showFirstButton", False, True, "row"),
        ("showLastButton", False, True, "row"),
        ("size", "medium", "small", "row"),
        ("boundaryCount", 1, 2, "window"),
        ("count", 10, 12, "window"),
        ("siblingCount", 1, 2, "window"),
        ("renderItem", None, lambda p: __import__("qtpy.QtWidgets").QtWidgets.QPushButton(p["text"]), "window"),
        ("classes", None, {"margin": "1px"}, "style"),
        ("sx", None, "#q {}", "style"),
        ("variant", "text", "outlined", "style"),
        ("onChange", None, lambda *a: None, "nothing"),
    ],
)
def test_each_prop_refreshes_what_it_needs(bar, prop, first, second, effect):
    state = State(first)
    props = {"count": 10, "page": 5, prop: state}
    w = bar(**props)
    nav_before, window_before, sheet_before = list(w._button_references), list(w.page_buttons), w.styleSheet()
    state.value = second
    assert getattr(w, "_" + prop) is state
    assert (w._button_references != nav_before or (not w._button_references and not nav_before)) == (effect == "row")
    assert (w.page_buttons != window_before) == (effect in ("row", "window"))
    assert (w.styleSheet() != sheet_before) == (effect == "style")


def test_page_state_moves_the_current_page_without_reporting(bar):
    page = State(1)
    reported = []
    w = bar(count=10, page=page, defaultPage=2, onChange=lambda *a: reported.append(a))
    w.pageChanged.connect(reported.append)
    page.value = 7
    assert w._current_page == 7 and selected(w) == [7] and 7 in labels(w)
    page.value = None
    assert w._current_page == 2
    page.value = 40  # no range check for a page set from outside
    assert w._current_page == 40 and not w.next_button.isEnabled()
    assert reported == []


def test_default_page_state_matters_only_while_page_is_empty(bar):
    page, default = State(3), State(1)
    w = bar(count=10, page=page, defaultPage=default)
    default.value = 6
    assert w._current_page == 3
    page.value = 0
    assert w._current_page == 6
    default.value = 8
    assert w._current_page == 8 and selected(w) == [8]


def test_one_state_for_page_and_default_page(bar):
    both = State(2)
    w = bar(count=10, page=both, defaultPage=both)
    both.value = 4
    assert w._current_page == 4


def test_count_dropping_below_the_page_updates_the_step_items(bar):
    count = State(10)
    w = bar(count=count, page=8)
    count.value = 3
    assert labels(w) == [1, "...", 3] and selected(w) == []
    assert w._current_page == 8
    assert w.prev_button.isEnabled() and not w.next_button.isEnabled()


@pytest.mark.parametrize("page", [1, 5])
@pytest.mark.parametrize("count", [0, -1, -2, -50])
def test_a_count_state_below_one_leaves_an_empty_window(bar, count, page):
    total = State(10)
    w = bar(count=total, page=page)
    total.value = count
    assert labels(w) == [] and row(w) == [w.prev_button, w.next_button]
    assert not w.next_button.isEnabled()
    w.go_to_page(1)
    assert w._current_page == page


def test_on_change_state_takes_effect_at_the_next_navigation(bar):
    seen = []
    callback = State(lambda *a: seen.append(("old", a)))
    w = bar(count=5, onChange=callback)
    callback.value = lambda *a: seen.append(("new", a))
    w.next_page()
    assert seen == [("new", (None, 2))]


def test_rejected_state_value_skips_the_refresh(bar, monkeypatch):
    from velkin.material.pagination import ostrikel

    count = State(5)
    w = bar(count=count)
    before = list(w.page_buttons)

    def refuse(self, value):
        raise ValueError("refused")

    monkeypatch.setattr(ostrikel.Pagination, "_set_count", refuse)
    with pytest.raises(ValueError, match="refused"):
        w._on_count_changed()
    assert w.page_buttons == before


def test_teardown_disconnects_theme_and_states(bar):
    count, page = State(5), State(1)
    w = bar(count=count, page=page)
    theme_signal = useTheme().signal
    assert receivers(count) == 1 and receivers(page) == 1
    theme_before = theme_signal.receivers("2changed()")
    w._on_destroyed()
    assert receivers(count) == 0 and receivers(page) == 0
    assert theme_signal.receivers("2changed()") == theme_before - 1


def test_teardown_goes_on_past_a_state_that_was_never_connected(bar):
    count, size = State(5), State("small")
    w = bar(count=count, size=size)
    w._count = State(7)  # replaced after construction: disconnecting it fails
    with pytest.warns(RuntimeWarning, match="Failed to disconnect"):
        w._on_destroyed()
    assert receivers(size) == 0


def test_destroyed_bar_no_longer_follows(bar, qapp):
    count = State(5)
    w = bar(count=count)
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(w)
    count.value = 9  # reaches no dead widget
    useTheme().set_mode("dark")
    assert receivers(count) == 0


def test_teardown_tries_everything_then_raises_the_first_real_error(bar):
    count, size = State(5), State("small")
    w = bar(count=count, size=size)
    theme_signal = useTheme().signal
    theme_before = theme_signal.receivers("2changed()")
    w._count = State(7)  # never connected: its failed disconnection is passed over
    del w._color  # unreadable: an error, raised once the rest is let go
    with pytest.warns(RuntimeWarning, match="Failed to disconnect"):
        with pytest.raises(AttributeError, match="_color"):
            w._on_destroyed()
    assert receivers(size) == 0
    assert theme_signal.receivers("2changed()") == theme_before - 1


def test_teardown_error_on_the_theme_still_lets_the_states_go(bar):
    count = State(5)
    w = bar(count=count)
    w.theme = object()
    with pytest.raises(AttributeError, match="signal"):
        w._on_destroyed()
    assert receivers(count) == 0
