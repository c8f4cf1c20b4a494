"""Any mix of option values and types either builds an input or raises a Python error."""
import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtWidgets import QLabel, QWidget

from velkin.hooks import State
from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme


def raising(*args):
    raise RuntimeError("callback failed")


plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 2**70), st.floats(allow_nan=True), st.text(max_size=8),
    st.sampled_from(["outlined", "filled", "small", "medium", 'a"]{', "\\1"]),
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
    "parent": st.one_of(st.none(), st.just("parent"), value),
    "label": value,
    "onChange": value,
    "children": mostly(st.lists(st.just("label"), max_size=3)),
    "sx": value,
    "variant": mostly(st.text(max_size=8)),
    "defautLine": mostly(st.integers()),
    "size": mostly(st.text(max_size=8)),
    "toolTip": value,
})
actions = st.lists(st.sampled_from(["type", "theme", "show", "hide", "focus", "destroy"]), max_size=5)


def build(options, parent):
    # Lists stand for rows of widgets; a "label" inside one stands for a hosted widget.
    if isinstance(options.get("children"), list):
        options["children"] = [QLabel(item) if item == "label" else item for item in options["children"]]
    if options.get("parent") == "parent":
        options["parent"] = parent
    return Harvinet(**options)


@pytest.fixture
def keep_loop_running(qapp):
    # Closing the last shown window would make Qt quit the loop under settle().
    before = qapp.quitOnLastWindowClosed()
    qapp.setQuitOnLastWindowClosed(False)
    yield
    qapp.setQuitOnLastWindowClosed(before)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(options, actions)
def test_random_options_never_crash(qtbot, settle, keep_loop_running, options, steps):
    parent = QWidget()
    qtbot.addWidget(parent)
    parent.show()
    try:
        w = build(options, parent)
    except Exception:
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
                elif step == "destroy":
                    shiboken6.delete(w)
                    break
            except Exception:
                pass
        settle()
        if shiboken6.isValid(w):
            w.deleteLater()
        settle()
