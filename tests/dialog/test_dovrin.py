"""Dovrin: children checks, spacing, the style sheet, State following and teardown, and what a hostile but
legal caller does (re-entering slots, unusable values, odd texts, widgets that hold the row)."""
import faulthandler
import gc
import os
import subprocess
import sys
import uuid

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent, Qt
from qtpy.QtWidgets import QLabel, QLineEdit, QPushButton, QSizePolicy, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.dialog import Dovrin
from velkin.material.styles import useTheme

MAX = QSizePolicy.Policy.Maximum
SURROGATE = "\udc80"  # half an emoji: a str may hold it, UTF-8 cannot


@pytest.fixture
def dovrin(qtbot):
    def make(*args, **props):
        widget = Dovrin(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def margins(widget):
    m = widget.layout().contentsMargins()
    return widget.layout().spacing(), (m.left(), m.top(), m.right(), m.bottom())


def test_empty_row(dovrin):
    w = dovrin()
    assert w._widget_references == [] and row(w) == []
    assert w._get_children() is None and w._get_disableSpacing() is False
    assert w._get_classes() is None and w._get_sx() is None and w._get_ref() is None
    uuid.UUID(w.objectName(), version=4)
    assert dovrin().objectName() != w.objectName()
    assert margins(w) == (8, (8, 8, 8, 8))


def test_children_are_recorded_sized_and_placed(dovrin):
    ok, cancel = QPushButton("OK"), QPushButton("Cancel")
    w = dovrin(children=[ok, None, cancel])
    assert w._widget_references == [ok, cancel] and row(w) == [ok, cancel]
    assert (ok.sizePolicy().horizontalPolicy(), ok.sizePolicy().verticalPolicy()) == (MAX, MAX)
    single = QPushButton("one")
    assert dovrin(single)._widget_references == [single]
    assert dovrin(children=[])._widget_references == []
    assert dovrin(children=[ok, ok])._widget_references == [ok, ok]


@pytest.mark.parametrize(
    "children, message",
    [
        (lambda: (QPushButton(), QPushButton()), "children must be a State, QWidget, or list of QWidgets, but got <class 'tuple'>"),
        (lambda: [QPushButton(), "x"], "Each element in children must be a QWidget, but got <class 'str'>"),
        (lambda: [State(None)], "Each element in children must be a QWidget, but got <class 'velkin.hooks.State'>"),
        (lambda: State(3), "children must be a State, QWidget, or list of QWidgets, but got <class 'int'>"),
    ],
)
def test_children_errors(dovrin, children, message):
    with pytest.raises(TypeError) as info:
        dovrin(children=children())
    assert str(info.value) == message


def test_a_refused_children_value_changes_nothing(dovrin):
    ok = QPushButton("OK")
    w = dovrin(children=[ok])
    stray = QPushButton("stray")
    policy = stray.sizePolicy().horizontalPolicy()
    with pytest.raises(TypeError):
        w._set_children([stray, 5])
    assert w._children == [ok] and w._widget_references == [ok] and row(w) == [ok]
    assert stray.sizePolicy().horizontalPolicy() == policy


def test_a_widget_that_holds_the_row_is_refused(qtbot):
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)  # Qt would loop for ever
    try:
        dialog = QWidget()
        qtbot.addWidget(dialog)
        holder = QWidget(dialog)
        QVBoxLayout(dialog).addWidget(holder)
        ok = QPushButton("OK")
        children = State([ok])
        w = Dovrin(children=children, parent=holder)
        with pytest.raises(ValueError, match="^children must not include a widget that holds the row$"):
            w._set_children([ok, dialog])
        with qtbot.captureExceptions() as raised:
            children.set_value([dialog])  # refused inside the handler
        assert [type(e[1]) for e in raised] == [ValueError]
        assert w._widget_references == [ok] and row(w) == [ok] and dialog.parent() is None
        with pytest.raises(ValueError):
            Dovrin(children=holder, parent=holder)
    finally:
        faulthandler.cancel_dump_traceback_later()


@pytest.mark.parametrize("failing, error", [
    (lambda kept, holder: {"children": kept + ["x"]}, TypeError),  # checked before any is sized
    (lambda kept, holder: {"children": kept + [holder], "parent": QWidget(holder)}, ValueError),
    (lambda kept, holder: {"children": kept, "sx": lambda: 1 / 0}, ZeroDivisionError),  # the first style sheet
    (lambda kept, holder: {"children": State(kept), "classes": {"color": Unprintable()}}, LookupError),
])
def test_a_refused_construction_gives_the_callers_widgets_back(qtbot, failing, error):
    kept = [QPushButton("OK"), QPushButton("Cancel")]
    holder = QWidget()
    qtbot.addWidget(holder)
    with pytest.raises(error):
        Dovrin(**failing(kept, holder))
    gc.collect()
    assert all(shiboken6.isValid(w) and w.parent() is None for w in kept)


def test_an_unknown_named_option_is_refused_as_any_qt_widget_refuses_it(dovrin):
    with pytest.raises(AttributeError, match="'cuont' is not a Qt property or a signal"):
        Dovrin(cuont=5)
    assert dovrin(toolTip="tip").toolTip() == "tip"


def test_children_go_in_the_rows_own_layout_whatever_layout_answers(qtbot):
    elsewhere = QPushButton("elsewhere")
    qtbot.addWidget(elsewhere)
    decoy = QVBoxLayout(elsewhere)

    class Elsewhere(Dovrin):
        def layout(self):
            return decoy

    a, b = QPushButton("a"), QPushButton("b")
    children = State([a])
    w = Elsewhere(children=children, disableSpacing=True)
    qtbot.addWidget(w)
    children.set_value([b, a])
    own = QWidget.layout(w)
    assert decoy.count() == 0 and [own.itemAt(i).widget() for i in range(own.count())] == [b, a]
    assert own.spacing() == 0 and own.alignment() == Qt.AlignmentFlag.AlignRight


def test_validated_props(dovrin):
    for props in ({"disableSpacing": None}, {"classes": "x"}, {"sx": 3},
                  # what a State holds, when given and when it changes
                  {"disableSpacing": State("yes")}, {"classes": State("x")}, {"sx": State([{}])}):
        name = next(iter(props))
        with pytest.raises(TypeError, match=f"^velkin.material.dovrin: invalid type for '{name}'"):
            dovrin(**props)
    with pytest.raises(ValueError, match="^velkin.material.dovrin: invalid value for 'sx': .* positional arguments"):
        dovrin(sx=lambda theme: "")
    dovrin(classes=State({}), sx=State(""), ref=State(object()))  # empty, or anything for ref
    dovrin(ref=object())
    with pytest.raises(TypeError):
        dovrin(None, None, False, None, None, None)


def style(name, root, classes="", sx=""):
    return (f"\n{' ' * 12}#{name} {{\n{' ' * 16}padding: 8px;\n{' ' * 16}{root}\n{' ' * 12}}}\n"
            f"{' ' * 12}{classes}\n{' ' * 12}{sx}\n{' ' * 8}")


def test_style_text(dovrin):
    palette = useTheme().palette
    root = f"background-color: {palette.background.paper}; color: {palette.text.primary};"
    w = dovrin(disableSpacing=True)
    assert w.styleSheet() == style(w.objectName(), root)
    assert margins(w) == (0, (0, 0, 0, 0))
    w = dovrin(classes={"color": "red"}, sx=lambda: "QPushButton { color: blue; }")
    name = w.objectName()
    assert w.styleSheet() == style(name, root, f"#{name} {{ color: red; }}", "QPushButton { color: blue; }")
    for sx in ("", {}, None, lambda: 5):
        w = dovrin(sx=sx, classes={})
        assert w.styleSheet() == style(w.objectName(), root)
    w = dovrin()
    w._set_stylesheet({"Other": {}})
    assert w.styleSheet() == style(w.objectName(), "")
    w._set_stylesheet({})
    assert w.styleSheet() == style(w.objectName(), root)


# Run in a fresh process: how Qt paints a plain QWidget's own rule depends on
# what earlier tests left in the process-wide style state.
CLASSES_PROBE = """
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.dialog import Dovrin
w = Dovrin(classes={"background-color": "#00FF00"}, sx={"color": "red"})
w.setAttribute(Qt.WidgetAttribute.WA_StyledBackground, True)  # let the row paint its own rule
w.resize(100, 40)
print(w.grab().toImage().pixelColor(50, 20).name())
"""


def test_classes_keep_the_sheet_parseable():
    # Qt drops a whole sheet it cannot parse (a rule nested in a rule, say), theme and padding included.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([sys.executable, "-c", CLASSES_PROBE], env=env, capture_output=True, text=True, timeout=60)
    assert "Could not parse stylesheet" not in done.stderr
    assert done.stdout.split() == ["#00ff00"], done.stderr


def test_follows_every_state(dovrin):
    a, b, c = QPushButton("a"), QPushButton("b"), QPushButton("c")
    children, spacing, sx, classes, ref = State([a, b]), State(False), State(None), State(None), State(1)
    w = dovrin(children=children, disableSpacing=spacing, sx=sx, classes=classes, ref=ref)
    children.set_value([b, c])
    assert row(w) == [b, c] and a.parent() is None
    spacing.set_value(True)
    assert margins(w) == (0, (0, 0, 0, 0))
    sx.set_value({"color": "red"})
    classes.set_value({"border": "1px solid red"})
    assert "color: red;" in w.styleSheet() and "border: 1px solid red;" in w.styleSheet()
    ref.set_value(2)
    assert w._get_ref() == 2
    w.forward_ref("x")
    assert w._get_ref() == "x"
    ref.set_value(3)


def test_teardown_undoes_what_was_connected(dovrin):
    ref, later = State(1), State(5)
    sx = State(None)
    w = dovrin(ref=ref, sx=sx)
    w.forward_ref(later)
    w._on_destroyed()
    before = w.styleSheet()
    sx.set_value({"color": "red"})
    useTheme().set_mode("dark")
    assert w.styleSheet() == before


def test_a_deleted_row_is_no_longer_reached(qtbot):
    children = State([QLabel("a")])
    w = Dovrin(children=children)
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    children.set_value([QLabel("b")])
    useTheme().set_mode("dark")


def tab_order(start, length):
    """The first `length` widgets Tab stops on from `start`."""
    out, widget = [start], start
    while len(out) < length:
        widget = widget.nextInFocusChain()
        if widget.isVisible() and widget.focusPolicy() & Qt.FocusPolicy.TabFocus:
            out.append(widget)
    return out


def test_tab_visits_the_actions_left_to_right_then_leaves_also_after_new_children(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    a, b, c = QPushButton("a"), QPushButton("b"), QPushButton("c")
    children = State([a, b])
    before, row_, after = QLineEdit(), Dovrin(children=children), QLineEdit()
    layout = QVBoxLayout(window)
    for part in (before, row_, after):
        layout.addWidget(part)
    window.show()
    assert tab_order(before, 5) == [before, a, b, after, before]
    for new in ([b, c], [c, None, a, b]):
        children.set_value(new)
        shown = [w for w in new if w is not None]
        qtbot.waitUntil(lambda: all(w.isVisible() for w in shown))
        assert [w.x() for w in shown] == sorted(w.x() for w in shown)  # on screen, in list order
        assert tab_order(before, len(shown) + 3) == [before, *shown, after, before]


values = st.one_of(st.none(), st.booleans(), st.integers(-2, 3), st.text(max_size=3),
                   st.dictionaries(st.sampled_from(["color"]), st.sampled_from(["red"]), max_size=1))


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(["classes", "disableSpacing", "sx", "ref"]), st.tuples(values, st.booleans())),
       st.lists(st.sampled_from(["button", "none", "text"]), max_size=3), st.booleans())
def test_random_props_raise_or_build(qtbot, props, kinds, children_as_state):
    made = {"button": QPushButton, "none": lambda: None, "text": lambda: "t"}
    children = [made[k]() for k in kinds]
    given_props = {k: State(v) if as_state else v for k, (v, as_state) in props.items()}
    try:
        w = Dovrin(children=State(children) if children_as_state else children, **given_props)
    except TypeError:
        return
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    for name, (value, as_state) in props.items():
        if as_state:
            try:
                given_props[name].set_value(not value if isinstance(value, bool) else value)
            except TypeError:
                pass
    w.grab()


class Unprintable:
    """A style value that cannot be written as text."""

    def __str__(self):
        raise LookupError("no text for this value")


REENTER = """
import sys
from qtpy.QtWidgets import QApplication, QPushButton
app = QApplication([])
from velkin.hooks import State
from velkin.material.dialog import Dovrin
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
if sys.argv[1] == "children":
    state = State([QPushButton("a")])
    again = lambda value: state.set_value(value + [None])
    first, last = [QPushButton("b")], [QPushButton("c")]
else:
    state = State({"padding": 0})
    again = lambda value: state.set_value({"padding": value["padding"] + 1})
    first, last = {"padding": 1}, {"padding": -1}
w = Dovrin(**{sys.argv[1]: state})
state.valueChanged.connect(again)
state.set_value(first)
state.valueChanged.disconnect(again)
state.set_value(last)
print(sorted(set(reported)), w.layout().count(), "padding: -1px" in w.styleSheet())
"""


@pytest.mark.parametrize("prop, shown", [("children", ["1", "False"]), ("sx", ["0", "True"])])
def test_a_slot_that_sets_a_followed_state_again_ends_in_recursion_error(run_program, prop, shown):
    assert run_program(REENTER, prop).split() == ["['RecursionError']", *shown]


@pytest.mark.parametrize("prop, usable, unusable, error", [
    ("children", lambda: [QPushButton("a")], object, TypeError),
    ("classes", lambda: {"color": "red"}, lambda: {"color": Unprintable()}, LookupError),
    ("sx", lambda: "", lambda: (lambda: 1 / 0), ZeroDivisionError),
])
def test_a_state_turning_unusable_is_reported_while_painted_with_siblings(qtbot, prop, usable, unusable, error):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    state = State(usable())
    followed = Dovrin(**{prop: state})
    for w in (followed, Dovrin(children=[QPushButton("b")]), Dovrin(sx=State("QPushButton {}"))):
        layout.addWidget(w)
    entries, sheet = row(followed), followed.styleSheet()
    for _ in range(10):
        with qtbot.capture_exceptions() as caught:
            state.value = unusable()
            image = window.grab().toImage()
        assert [type(e) for _, e, _ in caught] == [error]
        assert not image.isNull() and row(followed) == entries and followed.styleSheet() == sheet
    state.value = usable()  # so the theme reset after the test restyles cleanly


@pytest.mark.parametrize("props", [
    {"sx": SURROGATE},
    {"sx": {"font-family": SURROGATE}},
    {"sx": State(lambda: f"/* {SURROGATE} */")},
    {"classes": {"font-family": SURROGATE}},
])
def test_a_lone_surrogate_reaches_qt_unchanged(qtbot, style_sheet_spy, props):
    Spy, sheets = style_sheet_spy(Dovrin)
    w = Spy(**props)
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    w._set_stylesheet({"Dovrin": {"styles": {"root": {"font-family": SURROGATE}}}})
    assert len(sheets) == 3 and all(SURROGATE in text for text in sheets)


def test_a_type_named_with_a_lone_surrogate_is_named_unchanged(qapp):
    Odd = type("Odd", (), {"__module__": SURROGATE, "__qualname__": "Odd" + SURROGATE})
    expected = f"<class '{SURROGATE}.Odd{SURROGATE}'>"
    assert str(Odd) == expected
    for children, message in ([Odd()], "Each element in children must be a QWidget, but got "), \
                             (Odd(), "children must be a State, QWidget, or list of QWidgets, but got "):
        with pytest.raises(TypeError) as info:
            Dovrin(children=children)
        assert str(info.value) == message + expected
