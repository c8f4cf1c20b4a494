"""Breadcrumbs: checked props, the row of items and separators, the style sheet, and what a hostile but
legal caller does (re-entering slots, unusable values, odd texts, widgets that hold the row)."""
import faulthandler
import gc
import sys
import uuid

import pytest
from hypothesis import HealthCheck, given, settings
import shiboken6
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent, Qt
from qtpy.QtWidgets import QApplication, QLabel, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.material.py_tool_button import PyToolButton
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme
from velkin.material.typography import Typography

SURROGATE = "\udc80"  # half an emoji: a str may hold it, UTF-8 cannot


@pytest.fixture
def crumbs(qtbot):
    def make(**props):
        widget = Breadcrumbs(**props)
        qtbot.addWidget(widget)
        return widget

    return make


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def test_defaults(crumbs):
    w = crumbs()
    assert w._get_expandText() == "Show path" and w._get_separator() == "/"
    assert (w._get_maxItems(), w._get_itemsBeforeCollapse(), w._get_itemsAfterCollapse()) == (8, 1, 1)
    assert w._get_slots() == {} and w._get_slotProps() == {}
    assert w._get_classes() is None and w._get_component() is None and w._get_sx() is None
    assert w._get_children() is None
    assert [type(e) for e in row(w)] == [HSpacer]
    assert w.VALID_SEPARATOR_TYPES == ["str", "Typography", "PyToolButton", "custom"]
    uuid.UUID(w.objectName(), version=4)


@pytest.mark.parametrize(
    "props, message",
    [
        ({"itemsAfterCollapse": -1}, "itemsAfterCollapse must be non-negative"),
        ({"itemsBeforeCollapse": -1}, "itemsBeforeCollapse must be non-negative"),
        ({"maxItems": 1}, r"maxItems must be at least itemsBeforeCollapse \+ itemsAfterCollapse"),
        ({"itemsBeforeCollapse": 5, "itemsAfterCollapse": 4}, "maxItems must be at least"),
        ({"itemsAfterCollapse": State(-1)}, "itemsAfterCollapse must be non-negative"),
        ({"maxItems": State(1)}, "maxItems must be at least"),
    ],
)
def test_range_checks(crumbs, props, message):
    with pytest.raises(ValueError, match=message):
        crumbs(**props)


def test_counts_accepted_and_stored(crumbs):
    w = crumbs(itemsAfterCollapse=0, itemsBeforeCollapse=0, maxItems=0)
    assert w._get_maxItems() == 0
    w = crumbs(maxItems=2)
    w._set_itemsBeforeCollapse(100)  # checks only itself
    assert w._get_itemsBeforeCollapse() == 100
    state = State(3)
    w = crumbs(maxItems=state)
    assert w._maxItems is state and w._get_maxItems() == 3
    state.set_value(5)
    assert w._get_maxItems() == 5
    with pytest.raises(ValueError):
        w._set_itemsAfterCollapse(-2)
    assert w._get_itemsAfterCollapse() == 1


def test_validated_types(crumbs):
    for props in ({"classes": 5}, {"expandText": 3}, {"maxItems": "8"}, {"sx": 1.5}, {"slots": []}):
        with pytest.raises(TypeError):
            crumbs(**props)


def test_an_unknown_named_option_is_refused_as_any_qt_widget_refuses_it(crumbs):
    with pytest.raises(AttributeError, match="'cuont' is not a Qt property or a signal"):
        Breadcrumbs(cuont=5)
    assert crumbs(toolTip="tip").toolTip() == "tip"


def test_slots_default_to_a_new_map(crumbs):
    given_map = {}
    w = crumbs(slots=given_map, slotProps=None)
    assert w._slots == {} and w._slots is not given_map and w._slotProps == {}
    full = {"a": 1}
    assert crumbs(slots=full)._slots is full


def test_three_items_with_text_separators(crumbs):
    items = [QLabel(t) for t in "abc"]
    w = crumbs(children=items)
    entries = row(w)
    assert entries[0] is items[0] and entries[2] is items[1] and entries[4] is items[2]
    assert [type(e) for e in entries[1:4:2]] == [Typography, Typography]
    assert isinstance(entries[5], HSpacer)
    assert w._get_children() == entries[:5]
    assert all(e.text() == "/" for e in entries[1:4:2])
    assert all(e.parent() is w for e in entries)
    hand = Qt.CursorShape.PointingHandCursor
    assert [e.cursor().shape() == hand for e in entries[:5]] == [True, True, True, True, False]


def test_the_spare_separator_is_released(crumbs):
    before = set(map(id, QApplication.topLevelWidgets()))
    crumbs(children=[QLabel("a"), QLabel("b")])
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    leaked = [w for w in QApplication.topLevelWidgets() if id(w) not in before and isinstance(w, Typography)]
    assert leaked == []


@pytest.mark.parametrize("separator", ["/", ">"])
def test_the_spare_separator_is_gone_before_the_event_loop_runs(crumbs, separator):
    before = set(map(id, QApplication.topLevelWidgets()))
    w = crumbs(children=[QLabel("a"), QLabel("b")], separator=separator)
    strays = [t for t in QApplication.topLevelWidgets() if id(t) not in before and t is not w]
    assert strays == []


@pytest.mark.parametrize("holder", ["the parent", "the parent's parent"])
def test_a_widget_that_holds_the_row_is_refused_before_any_is_adopted(qtbot, holder):
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)  # Qt would loop for ever
    try:
        window = QWidget()
        qtbot.addWidget(window)
        parent = window if holder == "the parent" else QWidget(window)
        first = QLabel("a")
        with pytest.raises(ValueError, match="^children must not include a widget that holds the row$"):
            Breadcrumbs(children=[first, window], parent=parent)
        assert window.parent() is None and first.parent() is None
    finally:
        faulthandler.cancel_dump_traceback_later()


@pytest.mark.parametrize("failing, error", [
    (lambda items: {"children": items + [None]}, TypeError),  # an entry that is no widget
    (lambda items: {"children": items + ["crumb"]}, TypeError),
    (lambda items: {"children": items, "sx": lambda: 1 / 0}, ZeroDivisionError),  # the first style sheet
])
def test_a_refused_construction_gives_the_callers_items_back(qapp, failing, error):
    items = [QLabel("home"), QLabel("docs")]
    with pytest.raises(error) as info:
        Breadcrumbs(**failing(items))
    if error is TypeError:
        assert str(info.value).startswith("velkin.material.breadcrumbs: invalid type for 'children': expected a "
                                          "QWidget as each entry, got ")
    gc.collect()
    assert all(shiboken6.isValid(w) and w.parent() is None for w in items)


@pytest.mark.parametrize("separator", [lambda: ">", lambda: State("/"), lambda: None])
def test_other_separators_are_tool_buttons(crumbs, separator):
    w = crumbs(children=[QLabel("a"), QLabel("b")], separator=separator())
    entries = row(w)
    assert isinstance(entries[1], PyToolButton)
    assert entries[1].iconSize().width() == 12


def test_empty_children(crumbs):
    w = crumbs(children=[])
    assert [type(e) for e in row(w)] == [HSpacer]


def test_a_state_of_items_is_read_once(crumbs):
    items = State([QLabel("a"), QLabel("b")])
    w = crumbs(children=items)
    items.set_value([QLabel("c")])
    assert [type(e) for e in row(w)] == [QLabel, Typography, QLabel, HSpacer]


@pytest.mark.parametrize("props, what", [
    (lambda: {"children": QLabel("a")}, "'children': expected State \\| list of QWidget \\| None, got QLabel"),
    (lambda: {"children": State(["a"])}, "'children': expected a QWidget as each entry, got str \\('a'\\)$"),
    (lambda: {"separator": QLabel(">")}, "'separator': expected State \\| str \\| QIcon \\| None, got QLabel"),
    (lambda: {"separator": State(3), "children": [QLabel("a"), QLabel("b")]}, "'separator': .*, got State holding int"),
    (lambda: {"maxItems": State("8")}, "'maxItems': expected int, got State holding str \\('8'\\)$"),
])
def test_values_that_can_never_show_are_refused(qapp, props, what):
    # (an sx callable is called with no argument: one that cannot be is a value refused, below)
    with pytest.raises(TypeError, match="^velkin.material.breadcrumbs: invalid type for " + what):
        Breadcrumbs(**props())


def test_an_sx_callable_that_cannot_be_called_without_arguments_is_refused(qapp):
    with pytest.raises(ValueError, match=r"^velkin.material.breadcrumbs: invalid value for 'sx': <function .*> "
                                         r"\(expected a callable that takes 0 positional arguments\)$"):
        Breadcrumbs(sx=lambda theme: {})


def test_one_item_has_no_separator_and_no_hand(crumbs):
    item = QLabel("only")
    w = crumbs(children=[item])
    assert row(w)[0] is item and len(row(w)) == 2
    assert item.cursor().shape() != Qt.CursorShape.PointingHandCursor


def style(name, root, sx=""):
    return f"\n{' ' * 16}#{name} {{\n{' ' * 20}{root}\n{' ' * 16}}}\n\n{' ' * 16}{sx}\n\n{' ' * 12}"


def test_style_text_and_sx(crumbs):
    palette = useTheme().palette
    root = f"background-color: transparent; color: {palette.text.secondary}; font-size: 14px;"
    w = crumbs()
    assert w.styleSheet() == style(w.objectName(), root)
    for sx in ("", {}, State({"color": "red"}), lambda: 5):
        w = crumbs(sx=sx)
        assert w.styleSheet() == style(w.objectName(), root)
    w = crumbs(sx={"color": "red"})
    assert w.styleSheet() == style(w.objectName(), root, f"#{w.objectName()} {{ color: red; }}")
    w = crumbs(sx=lambda: "QLabel { color: blue; }")
    assert w.styleSheet().endswith("QLabel { color: blue; }\n\n" + " " * 12)


def test_restyles_on_theme_change_and_on_request(crumbs):
    items = [QLabel("a"), QLabel("b")]
    w = crumbs(children=items)
    name = w.objectName()
    useTheme().set_mode("dark")
    assert useTheme().palette.text.secondary in w.styleSheet() and w.objectName() == name
    assert row(w)[0] is items[0] and w.theme is useTheme()
    w.setStyleSheet("")
    w.slot_set_stylesheet(42)
    assert name in w.styleSheet()
    w._set_stylesheet({"PyBreadcrumbs": {"styles": {"root": {"color": "green"}}}})
    assert "color: green;" in w.styleSheet()


def test_no_restyle_after_destruction(qtbot):
    w = Breadcrumbs()
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    useTheme().set_mode("dark")  # the dead widget's connection is gone with it


values = st.one_of(st.none(), st.booleans(), st.integers(-3, 12), st.text(max_size=3), st.just(SURROGATE),
                   st.dictionaries(st.sampled_from(["color", "padding"]), st.sampled_from(["red", "1px", SURROGATE]),
                                   max_size=2), st.lists(st.none(), max_size=2))
prop_names = ["classes", "component", "expandText", "itemsAfterCollapse", "itemsBeforeCollapse", "maxItems",
              "separator", "slotProps", "slots", "sx"]


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(prop_names), st.tuples(values, st.booleans()), max_size=5),
       st.integers(0, 3))
def test_random_props_raise_or_build(qtbot, props, n_items):
    given_props = {k: State(v) if as_state else v for k, (v, as_state) in props.items()}
    try:
        w = Breadcrumbs(children=[QLabel(str(i)) for i in range(n_items)], **given_props)
    except (TypeError, ValueError):
        return
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    w.grab()
    assert len(row(w)) == max(0, 2 * n_items - 1) + 1


@pytest.mark.parametrize("sx", [SURROGATE, {"font-family": SURROGATE}, lambda: f"/* {SURROGATE} */",
                                lambda: {"font-family": SURROGATE}])
def test_a_lone_surrogate_reaches_qt_unchanged(qtbot, style_sheet_spy, sx):
    Spy, sheets = style_sheet_spy(Breadcrumbs)
    w = Spy(children=[QLabel(SURROGATE), QLabel("b")], separator=SURROGATE, sx=sx, expandText=SURROGATE)
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    w._set_stylesheet({"PyBreadcrumbs": {"styles": {"root": {"font-family": SURROGATE}}}})
    assert len(sheets) == 3 and all(SURROGATE in text for text in sheets)
    assert isinstance(row(w)[1], PyToolButton)


REENTER = """
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.material.styles import useTheme
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
w = Breadcrumbs()
w._set_sx(lambda: w.slot_set_stylesheet() or "")
useTheme().toggle_mode()
w._set_sx("QLabel {}")
useTheme().toggle_mode()
print(sorted(set(reported)), w.styleSheet().count("QLabel {}"))
"""


def test_a_reentering_restyle_ends_in_recursion_error(run_program):
    # The sx callable restyles the row again from inside the restyle a theme change started.
    assert run_program(REENTER).split() == ["['RecursionError']", "1"]


def test_states_turning_unusable_are_never_read_while_painted_with_siblings(qtbot):
    # The row reads its props once, when it is built: later values of their States change nothing.
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    states = {"children": State([QLabel("a")]), "separator": State(">"), "sx": State({"color": "red"}),
              "maxItems": State(8)}
    followed = Breadcrumbs(**states)
    for w in (followed, Breadcrumbs(children=[QLabel("b"), QLabel("c")]), Breadcrumbs(sx=lambda: "")):
        layout.addWidget(w)
    entries, sheet = row(followed), followed.styleSheet()
    for round_ in range(10):
        for state in states.values():
            state.value = object() if round_ % 2 else -round_
        with qtbot.capture_exceptions() as caught:
            useTheme().toggle_mode()
            image = window.grab().toImage()
        assert caught == [] and not image.isNull()
        assert row(followed) == entries and followed.styleSheet() != sheet
        sheet = followed.styleSheet()
