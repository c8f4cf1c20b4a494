"""Any mix of option values and types either builds an input or raises a Python error."""
import gc

import pytest
import shiboken6
from hypothesis import HealthCheck, example, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QLabel, QWidget

from velkin.hooks import State
from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme


def raising(*args):
    raise RuntimeError("callback failed")


plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 2**70), st.floats(allow_nan=True), st.text(max_size=8),
    st.sampled_from(["outlined", "filled", "small", "medium", 'a"]{', "\\1", "\ud800", "a\udfffb", "\x00"]),
    st.lists(st.sampled_from(["label", "text", 1]), max_size=3),
    st.dictionaries(st.sampled_from(["color", "padding", ":hover"]), st.one_of(st.text(max_size=4), st.integers()),
                    max_size=2),
    st.just(lambda *a: None), st.just(lambda: {"color": "red"}), st.just(raising), st.just(print),
)
value = st.one_of(plain, plain.map(State))


def mostly(valid):
    """A well-typed value three times in four, so most inputs get built."""
    return st.sampled_from([True, True, True, False]).flatmap(lambda ok: valid if ok else value)


options = st.fixed_dictionaries({}, optional={
    "parent": mostly(st.sampled_from([None, "parent"])),
    "label": value,
    "onChange": st.one_of(value, st.just("reenter")),
    # "parent" and "top" stand for the caller's widget the input is put in and that widget's parent.
    "children": mostly(st.lists(st.sampled_from(["label", "label", "parent", "top"]), max_size=3)),
    "sx": value,
    "variant": mostly(st.one_of(st.text(max_size=8), st.sampled_from(["\ud800", "v\x00"]))),
    "defautLine": mostly(st.integers()),
    "size": mostly(st.text(max_size=8)),
    "toolTip": value,
})
actions = st.lists(st.sampled_from(["type", "theme", "show", "hide", "focus", "spoil", "paint", "destroy"]),
                   max_size=5)


def build(options, callers):
    # Lists stand for rows of widgets; a "label" inside one stands for a hosted widget.
    if isinstance(options.get("children"), list):
        options["children"] = [callers[item] if item in ("parent", "top") else QLabel(item) if item == "label"
                               else item for item in options["children"]]
    if options.get("parent") == "parent":
        options["parent"] = callers["parent"]
    built = []
    if options.get("onChange") == "reenter":
        # Sets the text again on every change, until the recursion limit stops it.
        options["onChange"] = lambda text: built[0].setPlainText(text + "x")
    built.append(Harvinet(**options))
    return built[0]


def row_widgets(options, callers):
    row = options.get("children")
    return [w for w in row if isinstance(w, QWidget) and w not in callers.values()] if isinstance(row, list) else []


UNUSABLE = [object(), "\ud800", None, -1, {"color": object()}]


@pytest.fixture
def keep_loop_running(qapp):
    # Closing the last shown window would make Qt quit the loop under settle().
    before = qapp.quitOnLastWindowClosed()
    qapp.setQuitOnLastWindowClosed(False)
    yield
    qapp.setQuitOnLastWindowClosed(before)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(options, actions)
@example({"onChange": "reenter"}, ["type", "paint"])
@example({"parent": "parent", "label": State("L"), "sx": State({"color": "red"})}, ["show", "spoil", "paint", "theme"])
@example({"parent": "parent", "variant": "\ud800", "sx": {"color": "a\udfff"}}, ["theme", "show", "paint", "type"])
@example({"parent": "parent", "children": ["label", "parent"]}, [])
@example({"parent": "parent", "children": ["label", "top"]}, [])
@example({"children": ["label", "label", 5]}, [])
@example({"parent": "parent", "children": ["label"], "sx": raising}, [])
def test_random_options_never_crash(qtbot, settle, keep_loop_running, options, steps):
    options = dict(options)
    top = QWidget()
    qtbot.addWidget(top)
    parent = QWidget(top)
    QLabel("sibling", parent)
    top.show()
    callers = {"parent": parent, "top": top}
    try:
        w = build(options, callers)
    except Exception:
        # A refused input leaves every widget of its caller alive and where it was, and is not left behind itself.
        gc.collect()
        assert all(shiboken6.isValid(widget) for widget in [top, parent] + row_widgets(options, callers))
        assert [widget.parentWidget() for widget in row_widgets(options, callers)] == [None] * len(
            row_widgets(options, callers))
        assert parent.parentWidget() is top and top.findChildren(Harvinet) == []
        return
    # Errors raised in slots and deferred work (a raising onChange or sx) are reported, never fatal.
    with qtbot.captureExceptions():
        for step in steps:
            try:
                if step == "type":
                    w.setPlainText("abc")
                    w.appendPlainText("d")
                elif step == "theme":
                    useTheme().toggle_mode()
                elif step == "show":
                    w.show()
                elif step == "hide":
                    w.hide()
                elif step == "focus":
                    w.setFocus()
                elif step == "spoil":
                    for held in options.values():
                        if isinstance(held, State):
                            held.value = UNUSABLE[len(steps) % len(UNUSABLE)]
                elif step == "paint":
                    top.grab()
                    w.grab()
                elif step == "destroy":
                    shiboken6.delete(w)
                    break
            except Exception:
                pass
        settle()
        if shiboken6.isValid(w):
            w.deleteLater()
        settle()
