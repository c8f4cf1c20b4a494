"""Options, type checks, the hosted row and the order of construction."""
import faulthandler
import gc
import sys
import uuid
import weakref

import pytest
import shiboken6
from qtpy.QtWidgets import QHBoxLayout, QLabel, QPlainTextEdit, QWidget

from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme
from velkin.material.widget_base import PyWidgetBase


def test_class_shape():
    assert Harvinet.__bases__ == (QPlainTextEdit, PyWidgetBase)
    assert Harvinet.__module__ == "velkin.material.select.harvinet"


def test_defaults_are_stored(make_input):
    w = make_input()
    assert (w._children, w._defautLine, w._label, w._onChange, w._sx, w._variant, w._size) == (
        None, 5, None, None, None, "outlined", "medium")
    assert w.theme is useTheme()
    assert w.layout() is None
    assert not hasattr(w, "_setupStyleSheet")
    assert str(uuid.UUID(w.objectName())) == w.objectName()
    assert w.objectName() != make_input().objectName()


def test_options_positionally_and_by_name(make_input):
    label, on_change, sx = (lambda: "L"), print, {"color": "red"}
    w = make_input(None, label, on_change, [], sx, "filled", 3, "small")
    assert (w._label, w._onChange, w._children, w._sx, w._variant, w._defautLine, w._size) == (
        label, on_change, [], sx, "filled", 3, "small")
    assert w.property("variant") == "filled"


@pytest.mark.parametrize(
    "options, message",
    [
        ({"children": (QWidget,)}, "Argument 'children' has incorrect type (expected list, got tuple)"),
        ({"variant": None}, "Argument 'variant' has incorrect type (expected str, got NoneType)"),
        ({"defautLine": True}, "Argument 'defautLine' has incorrect type (expected int, got bool)"),
        ({"defautLine": 5.0}, "Argument 'defautLine' has incorrect type (expected int, got float)"),
        ({"size": None}, "Argument 'size' has incorrect type (expected str, got NoneType)"),
        ({"size": 1, "children": {}}, "Argument 'children' has incorrect type (expected list, got dict)"),
        ({"size": 1, "defautLine": "5", "variant": b"x"}, "Argument 'variant' has incorrect type (expected str, got bytes)"),
    ],
)
def test_type_checks_run_first_and_in_order(qapp, monkeypatch, options, message):
    monkeypatch.setattr(QPlainTextEdit, "__init__", lambda *a, **k: pytest.fail("Qt base reached"))
    with pytest.raises(TypeError) as e:
        Harvinet(**options)
    assert str(e.value) == message


def refused(option, expected, given):
    return f"velkin.material.select: invalid type for '{option}': expected {expected}, got {given}"


@pytest.mark.parametrize("options, message", [
    ({"parent": 3}, refused("parent", "QWidget | None", "int (3)")),
    ({"onChange": 3}, refused("onChange", "Callable | None", "int (3)")),
    ({"onChange": "print"}, refused("onChange", "Callable | None", "str ('print')")),
    ({"sx": 5}, refused("sx", "dict | Callable | str | None", "int (5)")),
    ({"sx": [{"color": "red"}]}, refused("sx", "dict | Callable | str | None", "list ([{'color': 'red'}])")),
    # The exact type tests come first, in their order.
    ({"onChange": 3, "size": 1}, "Argument 'size' has incorrect type (expected str, got int)"),
])
def test_an_option_no_input_could_use_is_refused_by_name(qapp, monkeypatch, options, message):
    monkeypatch.setattr(QPlainTextEdit, "__init__", lambda *a, **k: pytest.fail("Qt base reached"))
    with pytest.raises(TypeError) as e:
        Harvinet(**options)
    assert str(e.value) == message


@pytest.mark.parametrize("options, prop, count", [
    ({"onChange": lambda: None}, "onChange", "1 positional argument"),  # called as onChange(text)
    ({"sx": lambda theme: {}}, "sx", "0 positional arguments"),
])
def test_a_callable_that_cannot_take_what_the_input_passes_is_refused_by_name(qapp, options, prop, count):
    with pytest.raises(ValueError, match=rf"^velkin.material.select: invalid value for '{prop}': <function .*> "
                                         rf"\(expected a callable that takes {count}\)$"):
        Harvinet(**options)


def test_an_sx_map_that_cannot_be_written_is_refused_by_name_and_a_callables_error_stays_its_own(qapp):
    class Textless:
        def __str__(self):
            raise RuntimeError("no text")

        def __repr__(self):
            return "Textless()"

    with pytest.raises(ValueError) as info:
        Harvinet(sx={"color": Textless()})
    assert str(info.value) == ("velkin.material.select: invalid value for 'sx': {'color': Textless()} "
                               "(expected a map whose entries can be written as style text)")
    assert str(info.value.__cause__) == "no text"
    with pytest.raises(RuntimeError, match="^no text$"):
        Harvinet(sx=lambda: {"color": Textless()})


def test_a_state_is_no_callback(qapp):
    # Nothing follows a State here: it would be called on every keystroke and fail each time.
    from velkin.hooks import State

    with pytest.raises(TypeError, match=r"'onChange': expected Callable \| None, got State \("):
        Harvinet(onChange=State(print))


def test_str_subclass_is_rejected(qapp):
    class Text(str):
        pass

    with pytest.raises(TypeError, match=r"expected str, got Text"):
        Harvinet(variant=Text("outlined"))


def test_any_text_is_a_variant_even_one_qt_cannot_hold(make_input):
    # A lone surrogate passes the str test; Qt drops it, as it would for any input.
    for variant in ["\ud800", "a\udfffb"]:
        for sx in [None, {"color": "red"}, "QFrame { color: red; }", lambda: "\ud800"]:
            widget = make_input(variant=variant, sx=sx)
            assert widget._variant == variant
            assert widget.styleSheet().startswith("#" + widget.objectName() + "[variant=")


def test_children_form_a_row_owned_by_the_input(make_input):
    first, second = QLabel("one"), QLabel("two")
    kids = [first, second]
    w = make_input(children=kids)
    layout = w.layout()
    assert isinstance(layout, QHBoxLayout)
    assert layout.contentsMargins().left() == layout.contentsMargins().top() == 0
    assert layout.contentsMargins().right() == layout.contentsMargins().bottom() == 0
    assert [layout.itemAt(i).widget() for i in range(layout.count())] == [first, second]
    assert first.parent() is w and second.parent() is w
    assert w._children is kids
    empty = make_input(children=[])
    assert isinstance(empty.layout(), QHBoxLayout) and empty.layout().count() == 0


def test_the_row_goes_where_it_was_checked_whatever_layout_returns(qtbot):
    # A subclass whose layout() answers with a layout inside the caller's widget: placing through it
    # would put the caller's widget under its own child, which Qt loops on for ever.
    holder = QWidget()
    inner = QHBoxLayout(QWidget(holder))

    class Elsewhere(Harvinet):
        def layout(self):
            return inner

    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)
    try:
        w = Elsewhere(children=[holder])
    finally:
        faulthandler.cancel_dump_traceback_later()
    qtbot.addWidget(w)
    assert holder.parentWidget() is w and QWidget.layout(w).indexOf(holder) == 0 and inner.count() == 0


def test_a_child_that_is_not_a_widget_fails_construction(qapp):
    with pytest.raises(TypeError):
        Harvinet(children=[QLabel("ok"), "not a widget"])


def failing_sx():
    raise RuntimeError("sx failed")


HOLDS = "^children must not include a widget that holds the input$"


# `b` starts in `top`; a row that was placed before the failure is handed back, unparented.
@pytest.mark.parametrize(
    "options, error, placed",
    [
        (lambda a, b, parent, top: dict(children=[a, 5]), "must be a QWidget, but got <class 'int'>", False),
        (lambda a, b, parent, top: dict(children=[a, b, None]), "must be a QWidget, but got <class 'NoneType'>", False),
        (lambda a, b, parent, top: dict(parent=parent, children=[a, parent]), HOLDS, False),
        (lambda a, b, parent, top: dict(parent=parent, children=[a, b, top]), HOLDS, False),
        (lambda a, b, parent, top: dict(children=[a, b], sx=failing_sx), "sx failed", True),
        (lambda a, b, parent, top: dict(parent=parent, children=[a, b], sx=failing_sx), "sx failed", True),
    ],
)
def test_a_refused_row_leaves_the_caller_s_widgets_alive(qapp, options, error, placed):
    top = QWidget()
    parent = QWidget(top)
    a, b = QLabel("a"), QLabel("b", top)
    with pytest.raises((TypeError, ValueError, RuntimeError), match=error):
        Harvinet(**options(a, b, parent, top))
    gc.collect()
    assert all(shiboken6.isValid(w) for w in (a, b, parent, top))
    assert (a.parentWidget(), b.parentWidget(), parent.parentWidget()) == (None, None if placed else top, top)
    assert top.findChildren(Harvinet) == []


def test_extra_options_reach_set_up_ui_only(make_input, monkeypatch):
    seen = []

    def set_up(self, **kwargs):
        seen.append((self.objectName() != "", hasattr(self, "_children"), kwargs))

    monkeypatch.setattr(PyWidgetBase, "_setUpUi", set_up)
    w = make_input(minimumWidth=300, toolTip="tip", foo=1)
    assert seen == [(True, False, {"minimumWidth": 300, "toolTip": "tip", "foo": 1})]
    assert (w.minimumWidth(), w.toolTip()) == (0, "")  # the Qt base never saw them
    make_input()
    assert seen[-1] == (True, False, {})


def test_the_mixin_sets_qt_properties_and_connects_signals(make_input):
    changes = []
    w = make_input(minimumWidth=321, toolTip="tip", textChanged=lambda: changes.append(w.toPlainText()))
    assert (w.minimumWidth(), w.toolTip()) == (321, "tip")
    w.setPlainText("x")
    assert changes == ["x"]


def test_a_subclass_takes_options_of_its_own(make_input, qtbot):
    class Tagged(Harvinet):
        def _setUpUi(self, foo=None, **kwargs):
            self.foo = foo
            super()._setUpUi(**kwargs)

    w = Tagged(foo="bar", minimumWidth=200)
    qtbot.addWidget(w)
    assert (w.foo, w.minimumWidth()) == ("bar", 200)


@pytest.mark.parametrize("parent", [None, "parent"])
def test_an_unknown_option_is_refused_as_by_any_qt_widget(qapp, parent):
    holder = QWidget()
    with pytest.raises(AttributeError, match=r"^Harvinet._setUpUi\(\): 'colour' is not a Qt property or a signal$"):
        Harvinet(holder if parent else None, colour="red")
    gc.collect()
    assert holder.findChildren(QPlainTextEdit) == []


def test_parent_is_honoured(make_input):
    parent = QWidget()
    w = Harvinet(parent)
    assert w.parent() is parent
    ref = weakref.ref(w)
    del w
    gc.collect()
    assert ref() is not None  # owned by the parent now
    assert make_input().parent() is None


def test_construction_order(qapp, monkeypatch):
    steps = []
    real_init_ui, real_style = Harvinet._init_ui, Harvinet._set_stylesheet

    def init_ui(self):
        steps.append(("_init_ui", self._size))
        real_init_ui(self)
        steps.append(("styled", self.styleSheet() != ""))

    def style(self, *a):
        steps.append(("_set_stylesheet", hasattr(self, "theme")))
        real_style(self, *a)

    monkeypatch.setattr(Harvinet, "_init_ui", init_ui)
    monkeypatch.setattr(Harvinet, "_set_stylesheet", style)
    Harvinet(size="large")
    assert steps == [("_init_ui", "large"), ("_set_stylesheet", True), ("styled", True)]


def test_failed_first_styling_leaves_nothing_behind(qapp, settle, monkeypatch):
    calls = []
    monkeypatch.setattr(Harvinet, "_onThemeChanged", lambda self: calls.append(self))

    def broken():
        raise RuntimeError("sx failed")

    parent = QWidget()
    parent.show()
    for where in (None, parent):
        with pytest.raises(RuntimeError, match="sx failed"):
            Harvinet(where, sx=broken)
    gc.collect()
    settle()
    assert parent.findChildren(Harvinet) == []
    useTheme().set_mode("dark")
    settle()
    assert calls == []
