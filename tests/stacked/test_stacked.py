"""Pages, the followed index, stacking mode, show_child and the constructor's checks."""
import gc
import inspect

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QFrame, QLabel, QStackedLayout, QStackedWidget, QVBoxLayout

from velkin.hooks import State
from velkin.material.stacked.stacked import Stacked

from stacked_helpers import page


def test_no_children(stacked):
    s = stacked()
    assert isinstance(s, QStackedWidget) and s.count() == 0 and s.currentIndex() == -1
    assert s.layout().contentsMargins().left() == 0 and s.layout().contentsMargins().bottom() == 0
    assert stacked(children=[]).count() == 0


def test_pages_in_order_first_current(stacked):
    a, b, c = page("a"), page("b"), page("c")
    children = [a, b, c]
    s = stacked(children=children)
    assert [s.widget(i) for i in range(3)] == [a, b, c] and s.currentWidget() is a
    assert s._children is children and a.parent() is s
    children.append(page("d"))
    assert s.count() == 3


def test_index_state_is_followed(qtbot, stacked):
    a, b, c = page("a"), page("b"), page("c")
    index = State(2)
    s = stacked(index=index, children=[a, b, c])
    assert s.currentWidget() is c and s._index is index
    index.value = 1
    assert s.currentWidget() is b
    for outside in (7, -1, 2**40, -(2**40), None):  # no such page: unchanged
        index.value = outside
        assert s.currentWidget() is b
    with qtbot.capture_exceptions() as raised:
        for bad in (0.7, float("nan"), "a"):  # no index at all: refused by name as it arrives
            index.value = bad
    assert [str(e) for _, e, _ in raised] == [
        f"velkin.material.stacked: invalid type for 'index': expected State holding int | None, got State holding "
        f"{type(bad).__name__} ({bad!r})" for bad in (0.7, float("nan"), "a")]
    assert s.currentWidget() is b
    index.value = True  # a truth value is a whole number
    index.value = 0
    assert s.currentWidget() is a


def test_index_state_holding_none_starts_at_the_first_page(stacked):
    index = State(None)
    s = stacked(index=index, children=[page("a"), page("b")])
    assert s.currentIndex() == 0
    index.value = 1
    assert s.currentIndex() == 1


@pytest.mark.parametrize("index, current, as_state", [
    (0, 0, False), (2, 2, False), (None, 0, False), (True, 1, False),
    (0, 0, True), (2, 2, True), (None, 0, True), (5, 0, True), (-1, 0, True), (2**40, 0, True), (-(2**40), 0, True),
])
def test_an_index_shows_its_page(stacked, index, current, as_state):
    # A State's value may name a page added later, so one that names none yet leaves the first page.
    given = State(index) if as_state else index
    s = stacked(index=given, children=[page("a"), page("b"), page("c")])
    assert s.currentIndex() == current and s._index is given


def test_the_default_index_with_no_pages_is_no_page(stacked):
    assert stacked(index=0).currentIndex() == -1


def test_stacking_mode(stacked):
    all_pages = stacked(stackingMode=QStackedLayout.StackingMode.StackAll, children=[page("a"), page("b")])
    assert all_pages.layout().stackingMode() == QStackedLayout.StackingMode.StackAll
    assert all_pages._stackingMode == QStackedLayout.StackingMode.StackAll
    assert stacked(children=[page("a")]).layout().stackingMode() == QStackedLayout.StackingMode.StackOne


def test_show_child_goes_on_past_a_match(stacked):
    first, second, other = page("1", "email"), page("2", "email"), page("3", "name")
    s = stacked(children=[other, first, second])
    seen = []
    s.currentChanged.connect(seen.append)
    matches = [w for w in s.findChildren(QLabel) if getattr(w, "_name", None) == "email"]
    s.setCurrentWidget(other)
    seen.clear()
    s.show_child(QLabel, "email")
    assert seen == [s.indexOf(w) for w in matches] and len(seen) == 2  # every match in turn
    assert s.currentWidget() is matches[-1]


@pytest.mark.parametrize("cls, name", [(QLabel, "nobody"), (QVBoxLayout, "email")])
def test_show_child_without_a_match_keeps_the_page(stacked, cls, name):
    s = stacked(children=[page("a", "x"), page("b", "email")])
    s.show_child(cls, name)
    assert s.currentIndex() == 0


def test_show_child_matching_only_a_nested_widget_keeps_the_page(stacked):
    holder = QFrame()
    field = QLabel("field", holder)
    field._name = "email"
    s = stacked(children=[page("a"), holder])
    s.show_child(QLabel, "email")
    assert s.currentIndex() == 0
    s.show_child(QFrame, "email")  # the holder has no _name
    assert s.currentIndex() == 0


@pytest.mark.parametrize("props, message", [
    ({"id": 3}, "Argument 'id' has incorrect type (expected str, got int)"),
    ({"children": (1,)}, "Argument 'children' has incorrect type (expected list, got tuple)"),
    ({"id": 3, "children": ()}, "Argument 'id' has incorrect type (expected str, got int)"),
    ({"children": type("Pages", (list,), {})()}, "Argument 'children' has incorrect type (expected list, got Pages)"),
])
def test_type_checks_in_order(stacked, props, message):
    with pytest.raises(TypeError) as error:
        stacked(**props)
    assert str(error.value) == message


def test_any_key_and_a_text_id_are_accepted_and_dropped(stacked):
    s = stacked(id="pages", key=object())
    assert not hasattr(s, "_id") and not hasattr(s, "_key")


def test_signature():
    sig = inspect.signature(Stacked.__init__)
    assert list(sig.parameters)[1:] == ["id", "key", "index", "stackingMode", "children"]
    assert [p.annotation for p in list(sig.parameters.values())[1:]] == [
        "str", "object", "Optional[Union[State, int]]", "QStackedLayout", "list[QWidget]"]
    with pytest.raises(TypeError):
        Stacked(parent=None)


STACKED = "velkin.material.stacked"
PAGES = "0 to 2, the positions of the pages given"


class BrokenIndex:
    def __index__(self):
        raise RuntimeError("no index")

    def __repr__(self):
        return "BrokenIndex"


@pytest.mark.parametrize("props, kind, message", [
    ({"children": ["page", "b"]}, TypeError,
     "invalid type for 'children': expected QWidget at position 1, got str ('b')"),
    ({"children": [None]}, TypeError,
     "invalid type for 'children': expected QWidget at position 0, got NoneType (None)"),
    ({"index": "a"}, TypeError, "invalid type for 'index': expected int | State | None, got str ('a')"),
    ({"index": 2.5}, TypeError, "invalid type for 'index': expected int | State | None, got float (2.5)"),
    ({"index": BrokenIndex()}, TypeError, "invalid type for 'index': expected int | State | None, got BrokenIndex"),
    ({"index": State(1e20)}, TypeError,
     "invalid type for 'index': expected State holding int | None, got State holding float (1e+20)"),
    ({"index": 3}, ValueError, f"invalid value for 'index': 3 (expected {PAGES})"),
    ({"index": -1}, ValueError, f"invalid value for 'index': -1 (expected {PAGES})"),
    ({"index": 2**40}, ValueError, f"invalid value for 'index': 1099511627776 (expected {PAGES})"),
    ({"index": 1, "children": None}, ValueError, "invalid value for 'index': 1 (expected 0: no pages are given)"),
    ({"stackingMode": 1}, TypeError,
     "invalid type for 'stackingMode': expected QStackedLayout.StackingMode | None, got int (1)"),
    ({"stackingMode": State(QStackedLayout.StackingMode.StackAll)}, TypeError,
     "invalid type for 'stackingMode': expected QStackedLayout.StackingMode | None, got State (<velkin.hooks.State"),
])
def test_a_prop_that_can_never_work_is_refused_by_name(qapp, props, kind, message):
    children = props.get("children", ["page", "page", "page"])
    pages = None if children is None else [page("p") if c == "page" else c for c in children]
    with pytest.raises(kind) as raised:
        Stacked(**{**props, "children": pages})
    assert str(raised.value).startswith(f"{STACKED}: {message}")
    assert all(p.parent() is None for p in pages or [] if isinstance(p, QLabel))  # nothing was built


def test_a_widget_listed_twice_is_one_page(stacked):
    a = page("a")
    s = stacked(children=[a, a, page("b")], index=1)
    assert s.count() == 2 and s.currentIndex() == 1
    with pytest.raises(ValueError, match="expected 0, the position of the one page given"):
        Stacked(children=[a, a], index=1)


@pytest.mark.parametrize("props", [
    {"children": ["page", None]},
    {"children": ["page", "page", "not a page"]},
    {"children": ["page", "page"], "stackingMode": "not a mode"},
    {"children": ["page"], "index": "not an index"},
    {"children": ["page"], "index": "a State of no index"},
], ids=["None", "text", "stackingMode", "index", "index State"])
def test_a_refused_construction_gives_the_pages_back(qapp, props):
    pages = [page("p") if c == "page" else c for c in props["children"]]
    kept = [p for p in pages if isinstance(p, QLabel)]
    if props.get("index") == "a State of no index":
        props = {**props, "index": State(object())}
    with pytest.raises(TypeError):
        Stacked(**{**props, "children": pages})
    gc.collect()
    assert all(shiboken6.isValid(p) and p.parent() is None for p in kept)


def test_a_destroyed_container_no_longer_follows(stacked):
    index = State(0)
    s = stacked(index=index, children=[page("a"), page("b")])
    s.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(s)
    index.value = 1  # reaches no dead container
    assert index.receivers("2valueChanged(PyObject)") == 0

