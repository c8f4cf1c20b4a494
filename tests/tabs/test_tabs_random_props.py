"""Any mix of prop values and types either builds tabs or raises a Python error, and what a hostile but
legal caller does (re-entering slots, unusable values, odd texts, widgets that hold the tabs) never crashes,
hangs or costs the caller its widgets."""
import faulthandler
import gc
import sys

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QEvent
from qtpy.QtWidgets import QLabel, QTabBar, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.py_iconify import PyIconify
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs

from tabs_helpers import keys

SURROGATE = "\udc80"  # half an emoji: a str may hold it, UTF-8 cannot

PROPS = ["justifyContent", "orientation", "value", "onChange", "fullWidth", "fixedHeight", "minWidth", "children",
         "sx", "action", "allowScrollButtonsMobile", "aria_label", "aria_labelledby", "centered", "classes",
         "component", "indicatorColor", "scrollButtons", "selectionFollowsFocus", "slotProps", "slots",
         "TabIndicatorProps", "TabScrollButtonProps", "textColor", "variant", "visibleScrollbar"]

# Pages are described by data and built inside the test, where a QApplication exists.
page_data = st.tuples(
    st.one_of(st.sampled_from(["Home", "Files", "", SURROGATE]), st.text(max_size=4), st.none(), st.integers()),
    st.sampled_from(["icon", "callable", None, "widget", 0]),
    st.one_of(st.sampled_from(["top", "bottom", "start", "end"]), st.text(max_size=3), st.none()),
    st.one_of(st.sampled_from(["a", "b"]), st.none(), st.integers(0, 2)),
)
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 300), st.floats(allow_nan=True), st.text(max_size=6),
    st.sampled_from(["vertical", "flex-end", "primary", "auto", "standard", "a", "b", SURROGATE]),
    st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(print), st.just(lambda: {"padding": "1px"}),
)
value = st.one_of(plain, plain.map(lambda v: ("STATE", v)))
# Values each prop accepts, so that most examples get past validation and build.
fitting = st.fixed_dictionaries({}, optional={
    "value": st.sampled_from(["a", "b", 1, None, ""]),
    "onChange": st.sampled_from([None, print, lambda key: None]),
    "justifyContent": st.sampled_from(["flex-start", "flex-end"]),
    "orientation": st.sampled_from(["horizontal", "vertical"]),
    "fixedHeight": st.sampled_from([None, 0, 40, 300]),
    "minWidth": st.booleans(),
    "sx": st.sampled_from([None, {"padding": "2px"}, lambda: "#x { color: red; }", lambda: 3,
                           {"font-family": SURROGATE}, lambda: SURROGATE]),
})
pages = st.lists(page_data, min_size=1, max_size=4).map(lambda p: ("PAGES", p))
children = st.one_of(pages, pages, pages.map(lambda p: ("TUPLE", p[1])), pages.map(lambda p: ("STATE", p)), plain)


def build(v):
    if isinstance(v, tuple) and v[0] == "STATE":
        return State(build(v[1]))
    if isinstance(v, tuple) and v[0] in ("PAGES", "TUPLE"):
        made = [make_page(*p) for p in v[1]]
        return made if v[0] == "PAGES" else tuple(made)
    return v


def make_page(label, icon, position, key):
    from qtpy.QtWidgets import QLabel

    icons = {"icon": lambda: PyIconify(key="plus"), "callable": lambda: (lambda: PyIconify(key="minus")),
             "widget": lambda: QLabel("*")}
    return Tab(label=label, icon=icons[icon]() if icon in icons else icon, iconPosition=position, key=key)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(fitting, st.dictionaries(st.sampled_from(PROPS), value, max_size=2), st.booleans(), children,
       st.lists(st.sampled_from(["key", "index", "theme", "lang", "state", "pointer"]), max_size=4))
def test_random_props_never_crash(qtbot, fit, junk, as_states, pages, moves):
    props = {k: State(v) if as_states else v for k, v in fit.items()}
    props.update((k, build(v)) for k, v in junk.items())
    with qtbot.capture_exceptions():  # onChange or a page may raise from a slot: reported, never fatal
        try:
            props["children"] = build(pages)  # a page may refuse its own values
            w = Tabs(**props)
        except Exception:
            return
        qtbot.addWidget(w)
        for move in moves:
            try:
                if move == "key":
                    w.set_current_tab_by_key("b")
                elif move == "index":
                    w.setCurrentIndex(w.count() - 1)
                elif move == "theme":
                    useTheme().toggle_mode()
                elif move == "lang":
                    i18n.set_language("fr")
                elif move == "state" and isinstance(w._value, State):
                    w._value.value = "a"
                elif move == "pointer":
                    w.disable_pointer_events()
                    w.set_cursor_pointer_to_tabs()
            except Exception:
                pass
        w.grab()


REENTER = """
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.hooks import State
from velkin.material.tabs import Tab, Tabs
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
value = State("a")
other = {"a": "b", "b": "a"}
if sys.argv[1] == "set_current_tab_by_key":
    again = lambda key: w.set_current_tab_by_key(other[key])
else:
    again = lambda key: value.set_value(other[key])
w = Tabs(children=[Tab(label="A", key="a"), Tab(label="B", key="b")], value=value, onChange=again)
value.set_value("b")
w._set_onChange(None)
print(sorted(set(reported)), w.set_current_tab_by_key("a"), w.currentIndex())
"""


@pytest.mark.parametrize("through", ["set_current_tab_by_key", "the followed State"])
def test_a_reentering_on_change_ends_in_recursion_error(run_program, through):
    assert run_program(REENTER, through).split() == ["['RecursionError']", "True", "0"]


class Incomparable:
    """A key that no page's key can be compared with."""

    def __eq__(self, other):
        raise ArithmeticError("no comparing this key")

    def __ne__(self, other):
        return True

    __hash__ = None


def test_a_state_turning_unusable_is_reported_while_painted_with_siblings(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    value = State("b")
    followed = Tabs(children=[Tab(label="A", key="a"), Tab(label="B", key="b")], value=value)
    for w in (followed, Tabs(children=[Tab(label="C", key="c")]), Tabs()):
        layout.addWidget(w)
    window.resize(300, 400)
    for _ in range(10):
        with qtbot.capture_exceptions() as caught:
            value.set_value(Incomparable())
            image = window.grab().toImage()
        assert [type(e) for _, e, _ in caught] == [ArithmeticError]
        assert image.width() == 300 and followed.currentIndex() == 1


@pytest.mark.parametrize("sx", [{"font-family": SURROGATE}, lambda: f"/* {SURROGATE} */",
                                lambda: {"font-family": SURROGATE}])
def test_a_lone_surrogate_reaches_qt_unchanged(qtbot, style_sheet_spy, sx):
    Spy, sheets = style_sheet_spy(Tabs)
    w = Spy(children=[Tab(label="A", key="a"), Tab(label=SURROGATE, key=SURROGATE)], value=SURROGATE, sx=sx)
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    assert len(sheets) == 2 and all(SURROGATE in text for text in sheets)
    assert keys(w) == ["a", SURROGATE] and w.currentIndex() == 1


def watchdog():
    # Qt loops for ever reparenting a widget under one it holds: fail instead of hanging.
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)


def holding_page(qtbot):
    page = Tab(label="H", key="h")
    qtbot.addWidget(page)
    return page, QWidget(QWidget(page))


@pytest.mark.parametrize("case", ["page is the parent", "page holds the parent"])
def test_a_page_that_holds_the_tabs_is_refused_before_any_is_added(qtbot, case):
    page, inner = holding_page(qtbot)
    first = Tab(label="A", key="a")
    watchdog()
    try:
        with pytest.raises(ValueError, match="^children must not include a widget that holds the tabs$"):
            Tabs(children=[first, page], parent=page if case == "page is the parent" else inner)
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert first.parentWidget() is None and page.parentWidget() is None


@pytest.mark.parametrize("icon", ["the tabs", "the tab bar", "a window holding the tabs"])
def test_an_icon_that_holds_the_tab_bar_is_refused(qtbot, icon):
    window = QWidget()
    qtbot.addWidget(window)
    w = Tabs(children=[Tab(label="A", key="a")], parent=QWidget(window))
    widget = {"the tabs": w, "the tab bar": w.tabBar(), "a window holding the tabs": window}[icon]
    watchdog()
    try:
        with pytest.raises(ValueError, match="^icon must not include a widget that holds the tab bar$"):
            w.set_tab_with_icon_at_position(0, "A", widget, "top")
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert w.custom_widgets == {} and w.tabBar().parentWidget() is w


class Hostile(QLabel):
    """An icon that, once placed in its tab button, moves the tab bar into that button."""

    def event(self, event):
        if event.type() == QEvent.Type.ParentChange and self.parentWidget() is not None:
            bar = self.window().findChild(QTabBar)
            if bar is not None and bar.parentWidget() is not self.parentWidget():
                bar.setParent(self.parentWidget())
        return super().event(event)


def test_an_icon_that_moves_the_tab_bar_into_its_button_is_refused(qtbot):
    icon = Hostile("icon")
    watchdog()
    try:
        with pytest.raises(ValueError, match="^icon must not include a widget that holds the tab bar$"):
            Tabs(children=[Tab(label="A", icon=icon, iconPosition="top", key="a")])
    finally:
        faulthandler.cancel_dump_traceback_later()
    gc.collect()
    assert shiboken6.isValid(icon) and icon.parentWidget() is None


@pytest.mark.parametrize("failing, error", [
    ("first style sheet", ZeroDivisionError),
    ("a later page", ValueError),  # Qt's own tab takes no widget as its icon
    ("a page holding the tabs", ValueError),
])
def test_a_refused_construction_gives_the_callers_widgets_back(qtbot, failing, error):
    icon = QLabel("icon")
    pages = [Tab(label="A", key="a"), Tab(label="B", icon=lambda: icon, iconPosition="top", key="b")]
    holder, inner = holding_page(qtbot)
    props = {
        "first style sheet": {"sx": lambda: 1 / 0},
        "a later page": {"children": pages + [Tab(label="C", icon=lambda: QLabel("no icon"), iconPosition="start")]},
        "a page holding the tabs": {"children": pages + [holder], "parent": inner},
    }[failing]
    watchdog()
    try:
        with pytest.raises(error):
            Tabs(**{"children": pages, **props})
    finally:
        faulthandler.cancel_dump_traceback_later()
    gc.collect()
    assert all(shiboken6.isValid(w) and w.parentWidget() is None for w in pages + [icon])
