"""Any mix of prop values and types either builds a chip or raises a Python error, and what a hostile but
legal caller does (re-entering slots, unusable values, odd texts, widgets that hold the chip) never crashes,
hangs or costs the caller its widgets."""
import copy
import faulthandler
import gc
import sys

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QLabel, QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.chip import Chip
from velkin.material.styles import useTheme

from chip_helpers import discard

SURROGATE = "\udc80"  # half an emoji: a str may hold it, UTF-8 cannot

widgets = st.sampled_from([lambda: QLabel("w"), lambda: QPushButton("b")]).map(lambda make: make())
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.floats(allow_nan=True), st.text(max_size=7),
    st.sampled_from(["default", "primary", "error", "#abc", "#12345G", "#", "small", "medium", "filled", "outlined",
                     "soft", "custom", SURROGATE, "#" + SURROGATE]),
    st.lists(st.integers(), max_size=2), st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(lambda *a: 1 / 0), st.just(print), widgets,
)
value = st.one_of(plain, plain.map(State))
names = ["label", "avatar", "children", "classes", "clickable", "color", "component", "deleteIcon", "disabled",
         "icon", "key", "onDelete", "size", "skipFocusWhenDisabled", "sx", "variant"]


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(st.dictionaries(st.sampled_from(names), value, max_size=7), st.lists(st.sampled_from(["click", "theme", "set"]),
                                                                           max_size=3), value)
def test_random_props_never_crash(qtbot, props, moves, new_value):
    props.setdefault("label", "chip")
    try:
        w = Chip(**props)
    except Exception:
        return
    # A caller's callback that raises, or a restyle that fails on a theme
    # change, is reported as a Python error from the slot; the process goes on.
    with qtbot.captureExceptions():
        for move in moves:
            try:
                if move == "click" and w._btn_delete_icon is not None:
                    w._btn_delete_icon.click()
                elif move == "theme":
                    useTheme().toggle_mode()
                elif move == "set":
                    w._set_color(new_value)
                    w.slot_set_stylesheet()
            except Exception:
                pass
        w.grab()
        w.deleteLater()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
        useTheme().set_mode("light")


REENTER = """
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.chip import Chip
from velkin.material.styles import useTheme
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
if sys.argv[1] == "onDelete":
    w = Chip("x", key="k", onDelete=lambda key: w._btn_delete_icon.click())
    w._btn_delete_icon.click()
else:
    w = Chip("x", key="k", onDelete=print, sx=lambda: useTheme().toggle_mode() or "")
    useTheme().toggle_mode()
    w._set_sx(None)
got = []
w._set_onDelete(got.append)
w._btn_delete_icon.click()
print(sorted(set(reported)), got)
"""


@pytest.mark.parametrize("through", ["onDelete", "a restyle that changes the theme"])
def test_a_reentering_slot_ends_in_recursion_error(run_program, through):
    # onDelete clicks the delete button again, or each restyle's sx changes the theme it follows.
    assert run_program(REENTER, through).split() == ["['RecursionError']", "['k']"]


@pytest.mark.parametrize("prop, usable, unusable, error", [
    ("color", "primary", "purple", KeyError),
    ("size", "small", "huge", KeyError),
    ("variant", "soft", "ghost", KeyError),
    ("sx", "", lambda: 1 / 0, ZeroDivisionError),
])
def test_a_state_turning_unusable_is_reported_while_painted_with_siblings(qtbot, prop, usable, unusable, error):
    window = QWidget()
    layout = QVBoxLayout(window)
    state = State(usable)
    followed = Chip("x", onDelete=print, **{prop: state})
    siblings = [Chip("y", onDelete=print), Chip("z", color="#abc")]
    for w in (followed, *siblings):
        layout.addWidget(w)
    sheet = followed.styleSheet()
    state.value = unusable
    for _ in range(10):
        sibling_sheet = siblings[0].styleSheet()
        with qtbot.capture_exceptions() as caught:
            useTheme().toggle_mode()
            image = window.grab().toImage()
        assert [type(e) for _, e, _ in caught] == [error]
        assert not image.isNull() and followed.styleSheet() == sheet
        assert siblings[0].styleSheet() != sibling_sheet  # the others restyled
    discard(window)


@pytest.mark.parametrize("props", [
    {"sx": SURROGATE},
    {"sx": {"font-family": SURROGATE}},
    {"sx": lambda: f"/* {SURROGATE} */"},
    {"sx": State(lambda: {"font-family": SURROGATE})},
])
def test_a_lone_surrogate_reaches_qt_unchanged(qtbot, style_sheet_spy, props):
    Spy, sheets = style_sheet_spy(Chip)
    w = Spy(SURROGATE, classes={SURROGATE: SURROGATE}, key=SURROGATE, onDelete=print, **props)
    useTheme().toggle_mode()
    assert len(sheets) == 2 and all(SURROGATE in text for text in sheets)
    components = copy.deepcopy(useTheme().components)
    components["PyChip"]["styles"]["root"]["default"]["font-family"] = SURROGATE
    del sheets[:]
    w._set_sx(None)
    w._set_stylesheet(components)
    assert SURROGATE in sheets[0]
    discard(w)


@pytest.mark.parametrize("props, error, message", [
    ({"color": SURROGATE}, ValueError, f"color must be one of {Chip.VALID_COLORS} or a hex color string"),
    ({"color": "#" + SURROGATE}, ValueError, f"color must be one of {Chip.VALID_COLORS} or a hex color string"),
    ({"variant": SURROGATE}, TypeError,
     f"Argument 'variant' has incorrect value (expected in ['soft', 'outlined', 'filled'], got {SURROGATE})"),
])
def test_a_lone_surrogate_gets_the_checks_own_error(qapp, props, error, message):
    with pytest.raises(error) as info:
        Chip("x", **props)
    assert str(info.value) == message


def watchdog():
    # Qt loops for ever reparenting a widget under one it holds: fail instead of hanging.
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)


@pytest.mark.parametrize("prop", ["avatar", "icon", "deleteIcon"])
@pytest.mark.parametrize("holds", ["is the parent", "holds the parent"])
def test_a_widget_that_holds_the_chip_is_refused_before_any_is_adopted(qtbot, prop, holds):
    holder = QPushButton() if prop == "deleteIcon" else QWidget()
    qtbot.addWidget(holder)
    parent = holder if holds == "is the parent" else QWidget(QWidget(holder))
    other_prop, other = ("avatar", QLabel("a")) if prop == "deleteIcon" else ("deleteIcon", QPushButton("d"))
    watchdog()
    try:
        with pytest.raises(ValueError, match=f"^{prop} must not include a widget that holds the chip$"):
            Chip(label="x", parent=parent, **{prop: holder, other_prop: other})
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert holder.parentWidget() is None and other.parentWidget() is None


class UnsizableButton(QPushButton):
    def setIconSize(self, size):
        raise AttributeError("no icon size")


def size_spoiled_by_the_label():
    # The label is read after the avatar is adopted; it spoils the size the restyle reads next.
    size = State("small")
    return {"color": "#abc", "size": size, "label": lambda: setattr(size, "value", "huge") or "x"}


@pytest.mark.parametrize("failing, error", [
    (lambda: {"sx": lambda: 1 / 0}, ZeroDivisionError),  # the first restyle
    (size_spoiled_by_the_label, KeyError),
    (lambda: {"deleteIcon": UnsizableButton("d")}, AttributeError),  # the caller's control fails an operation
])
def test_a_refused_construction_gives_the_callers_widgets_back(qapp, failing, error):
    avatar, control = QLabel("a"), QPushButton("d")
    props = {"label": "x", "avatar": avatar, "deleteIcon": control, **failing()}
    with pytest.raises(error):
        Chip(**props)
    gc.collect()
    for w in (avatar, props["deleteIcon"]):
        assert shiboken6.isValid(w) and w.parentWidget() is None
