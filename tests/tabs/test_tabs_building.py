"""Construction: pages become tabs, sizes, position and direction, the initial selection."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QLabel, QTabWidget

from velkin.hooks import State
from velkin.material.tabs import Tab

from tabs_helpers import keys, page, texts


def test_each_kind_of_page(tabs, icon):
    w = tabs(children=[
        page("label", "Home"),
        page("top", "Top", icon, "top"),
        page("start", "Start", icon, "start"),
        page("icon", icon=icon),
        page("none"),
    ])
    assert keys(w) == ["label", "top", "start", "icon"]
    assert texts(w) == ["Home", "", "Start", ""]
    assert [w.tabIcon(i).isNull() for i in range(4)] == [True, True, False, False]
    assert list(w.custom_widgets) == [1] and w.hasIcon is True
    bar = w.tabBar()
    assert (bar.property("hasIcon"), bar.property("hasIconAndLabel")) == ("true", "true")
    assert w.objectName() and w.theme is not None


@pytest.mark.parametrize("kind, has_icon, bar_props", [
    ("label", False, (None, None)),
    ("icon", False, ("true", None)),
    ("start", True, (None, None)),
    ("end", True, (None, "true")),
])
def test_what_marks_the_widget_and_its_bar(tabs, icon, kind, has_icon, bar_props):
    make = {"label": lambda: page("a", "A"), "icon": lambda: page("i", icon=icon),
            "start": lambda: page("s", "S", icon, "start"), "end": lambda: page("e", "E", icon, "end")}
    w = tabs(children=[make[kind]()])
    assert w.hasIcon is has_icon
    assert (w.tabBar().property("hasIcon"), w.tabBar().property("hasIconAndLabel")) == bar_props


def test_callable_icon_is_called(tabs, icon):
    w = tabs(children=[page("a", "A"), page("b", "B", lambda: icon, "bottom")])
    assert keys(w) == ["a", "b"]
    assert list(w.custom_widgets) == [1]
    assert w.custom_widgets[1].findChild(QLabel, "label_text_1").text() == "B"


@pytest.mark.parametrize("children", [lambda: None, lambda: []])
def test_no_pages_still_wires_the_widget(tabs, children):
    w = tabs(children=children(), value="x")
    assert w.count() == 0 and w.styleSheet()
    assert w.tabBar().cursor().shape() == Qt.CursorShape.PointingHandCursor


def test_a_state_of_pages_is_read_once(tabs):
    pages = State([page("a", "A"), page("b", "B")])
    w = tabs(children=pages)
    pages.set_value([page("c", "C")])
    assert keys(w) == ["a", "b"]


@pytest.mark.parametrize("children, kind, what", [
    (lambda: [page("a", "A"), QLabel("not a page")], TypeError, r"expected a Tab as each entry, got QLabel"),
    (lambda: Tab(label="single", key="x"), TypeError,  # a page, not a list of pages
     r"expected State \| list of Tab \| None, got Tab"),
    (lambda: "ab", TypeError, r"expected State \| list of Tab \| None, got str"),
    (lambda: State("ab"), TypeError, r"expected State \| list of Tab \| None, got State holding str"),
    (lambda: State([QLabel("x")]), TypeError, r"expected a Tab as each entry, got QLabel"),
    (lambda: [page("b", "B", lambda: 3, "top")], ValueError, "3"),  # what an icon callable gives is no icon
])
def test_children_that_can_never_show_are_refused(tabs, children, kind, what):
    with pytest.raises(kind, match=r"^velkin.material.tabs: invalid (type|value) for 'children': " + what):
        tabs(children=children())


def test_tuple_builds_like_a_list(tabs):
    w = tabs(children=(page("a", "A"), page("b", "B")))
    assert keys(w) == ["a", "b"]


def test_flex_end_shows_a_reversed_copy(tabs):
    pages = [page("a", "A"), page("b", "B"), page("c", "C")]
    original = list(pages)
    w = tabs(children=pages, justifyContent="flex-end")
    assert keys(w) == ["c", "b", "a"] and pages == original
    assert w.layoutDirection() == Qt.LayoutDirection.RightToLeft
    # The first page is drawn at the right end, the bar's reading order kept.
    w.resize(400, 200)
    w.show()
    rects = [w.tabBar().tabRect(i).x() for i in range(3)]
    assert rects[0] > rects[1] > rects[2]
    again = tabs(children=pages, justifyContent="flex-end")
    assert keys(again) == ["c", "b", "a"]


@pytest.mark.parametrize("props, as_states, height, min_width", [
    ({"fixedHeight": 48}, False, 48, 1),
    ({"fixedHeight": True}, False, 1, 1),
    ({"fixedHeight": 0, "minWidth": False}, False, None, 0),
    ({"fixedHeight": 60, "minWidth": True}, True, 60, 1),
])
def test_sizes(tabs, props, as_states, height, min_width):
    w = tabs(**{k: State(v) if as_states else v for k, v in props.items()})
    if height is None:
        assert w.minimumHeight() != w.maximumHeight()
    else:
        assert w.minimumHeight() == w.maximumHeight() == height
    assert w.minimumWidth() == min_width


@pytest.mark.parametrize("orientation, position", [
    ("vertical", QTabWidget.TabPosition.West),
    ("horizontal", QTabWidget.TabPosition.North),
    (None, QTabWidget.TabPosition.North),
    ("state", QTabWidget.TabPosition.North),
])
def test_orientation(tabs, orientation, position):
    orientation = State("vertical") if orientation == "state" else orientation
    assert tabs(orientation=orientation).tabPosition() == position


def test_state_justify_content_changes_nothing(tabs):
    w = tabs(children=[page("a", "A"), page("b", "B")], justifyContent=State("flex-end"))
    assert keys(w) == ["a", "b"] and w.layoutDirection() == Qt.LayoutDirection.LeftToRight


def test_first_page_builds_once_without_a_value(tabs, log):
    changes = []
    tabs(children=[page("a", "A"), page("b", "B")], onChange=changes.append)
    assert log == [("init", "a")] and changes == []


def test_initial_value_naming_the_second_page(tabs, log):
    w = tabs(children=[page("a", "A"), page("b", "B")], value="b",
             onChange=lambda key: log.append(("change", key)))
    assert log == [("init", "a"), ("init", "b"), ("change", "b")]
    assert w.currentIndex() == 1


@pytest.mark.parametrize("value", [None, "", "zzz", "a"])
def test_values_that_select_nothing_new(tabs, log, value):
    changes = []
    w = tabs(children=[page("a", "A"), page(1, "One")], value=value, onChange=changes.append)
    assert w.currentIndex() == 0 and changes == [] and log == [("init", "a")]


def test_state_value_is_followed(tabs, log):
    value = State(1)
    w = tabs(children=[page("a", "A"), page(1, "One"), page("c", "C")], value=value,
             onChange=lambda key: log.append(("change", key)))
    assert w.currentIndex() == 1
    del log[:]
    value.value = "c"
    assert w.currentIndex() == 2 and log == [("init", "c"), ("change", "c")]
    value.value = "missing"
    assert w.currentIndex() == 2 and log == [("init", "c"), ("change", "c")]
    w.setCurrentIndex(0)
    assert value.value == "missing"  # a tab change is never written back


def test_empty_state_value_is_still_followed(tabs):
    value = State(None)
    w = tabs(children=[page("a", "A"), page("b", "B")], value=value)
    value.value = "b"
    assert w.currentIndex() == 1


def test_state_on_change_is_read_through_its_value(tabs):
    seen = []
    callback = State(seen.append)
    w = tabs(children=[page("a", "A"), page("b", "B")], onChange=callback)
    w.setCurrentIndex(1)
    callback.value = None
    w.setCurrentIndex(0)
    assert seen == ["b"]


def test_on_change_set_to_none_later_calls_nothing(tabs):
    seen = []
    w = tabs(children=[page("a", "A"), page("b", "B")], onChange=seen.append)
    w._set_onChange(None)
    w.setCurrentIndex(1)
    assert seen == []
    w._set_onChange(lambda key: seen.append(("later", key)))
    w.setCurrentIndex(0)
    assert seen == [("later", "a")]


def test_on_change_given_later_adds_no_slot(tabs):
    seen = []
    w = tabs(children=[page("a", "A"), page("b", "B")])
    w._set_onChange(seen.append)
    w.setCurrentIndex(1)
    assert seen == []


def test_state_icon_position_is_read_through_its_value(tabs, icon):
    w = tabs(children=[page("a", "A", icon, State("end"))])
    assert list(w.custom_widgets) == [0]


def test_page_without_a_member_fails_construction(tabs):
    broken = Tab(label="x")
    del broken._icon
    with pytest.raises(AttributeError):
        tabs(children=[broken])


@pytest.mark.parametrize("value", [0, 1, 2.5, object()])
def test_a_plain_value_that_is_no_text_is_refused(tabs, value):
    # Only a text or a State selects: a page's number key is selected through a State.
    with pytest.raises(TypeError, match=r"^velkin.material.tabs: invalid type for 'value': expected State \| str "
                                        r"\| None, got "):
        tabs(children=[page("a", "A"), page(1, "One")], value=value)


def test_widget_icon_outside_a_button_is_refused(tabs):
    late = page("a", "A", QLabel("*"), "top")
    late._iconPosition = "start"  # moved where Qt's own tab would have to draw it
    with pytest.raises(ValueError, match=r"^velkin.material.tabs: invalid value for 'children': .* \(expected a "
                                         r"widget as a Tab's icon only beside a label"):
        tabs(children=[late])


class Falsy(QLabel):
    """A caller's widget whose class makes it false."""

    def __len__(self):
        return 0


def test_a_widget_icon_is_given_whatever_its_truth_value(tabs):
    icon = Falsy("*")
    w = tabs(children=[Tab(label="A", icon=icon, iconPosition="top", key="a")])
    assert w.hasIcon and icon.parentWidget() is w.custom_widgets[0]


def test_building_and_freeing_tabs_leaves_the_bindings_shared_meta_object_alive(run_program):
    """The binding hands out one wrapper of QTabBar's meta-object to all who ask an instance for it, and that
    wrapper dies with the instance's widget: a garbage collection could then kill it under another tab widget
    being built. The tab widget asks it once, by the class, and copies its bar's options by name."""
    out = run_program("""
import gc, shiboken6
from qtpy.QtWidgets import QApplication, QTabBar
app = QApplication([])
from velkin.material.tabs import Tab, Tabs
for _ in range(3):
    tabs = Tabs(documentMode=True, movable=True, children=[Tab(label="a", key="a")])
    assert tabs.tabBar().documentMode() and tabs.tabBar().isMovable()
    del tabs
    gc.collect()
print(shiboken6.isValid(QTabBar.staticMetaObject))
""")
    assert out.split() == ["True"]
