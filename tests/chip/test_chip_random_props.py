"""Any mix of prop values and types either builds a chip or raises a Python error."""
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QLabel, QPushButton

from velkin.hooks import State
from velkin.material.chip import Chip
from velkin.material.styles import useTheme

widgets = st.sampled_from([lambda: QLabel("w"), lambda: QPushButton("b")]).map(lambda make: make())
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 40), st.floats(allow_nan=True), st.text(max_size=7),
    st.sampled_from(["default", "primary", "error", "#abc", "#12345G", "#", "small", "medium", "filled", "outlined",
                     "soft", "custom"]),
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
