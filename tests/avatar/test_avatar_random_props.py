"""Any mix of prop values and types builds a widget or raises a Python error, and driving what was
built (its slots re-entering, its States turning unusable while it paints beside others) raises
nothing worse than a Python error. A group's caller avatars outlive a group that was refused."""
import gc

import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QSize
from qtpy.QtWidgets import QHBoxLayout, QLabel, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.py_iconify import PyIconify
from velkin.material.styles import useTheme
from velkin.material.tostrel import Tostrel

plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 80), st.floats(allow_nan=True), st.text(max_size=6),
    st.sampled_from(["circular", "rounded", "square", "primary", "error", "default", "#1E88E5", "close", "medium",
                     "small", "missing.png", ":/none.png", "40"]),
    st.sampled_from(["\udc80", "a\ud83d", '#x { font-family: "\ud83d"; }', "#\udc80"]),  # halves of an emoji
    st.lists(st.integers(), max_size=2), st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just({"font-family": "\udc80"}), st.just(lambda *a: None), st.just(lambda: "Next page"),
    st.just(lambda: useTheme().toggle_mode() or ""),  # a style override that restyles again
    st.builds(QSize, st.integers(0, 60), st.integers(0, 60)), st.integers(2**62, 2**70),
)
value = st.one_of(plain, plain.map(State))
AVATAR_PROPS = ["alt", "badge", "borderWidth", "color", "children", "classes", "component", "customText", "imgProps",
                "icon", "key", "mediumBadge", "onClick", "size", "sizes", "slotProps", "slots", "src", "srcSet", "sx",
                "variant", "text"]
GROUP_PROPS = ["classes", "component", "componentsProps", "max", "renderSurplus", "slotProps", "slots", "spacing",
               "sx", "total", "variant"]
settings_ = settings(max_examples=80, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])


def plain_error(error):
    """An error that says what went wrong in Python's terms: never a text that failed to cross into
    C++, never a failed cast."""
    return not isinstance(error, UnicodeError) and "Unable to cast" not in str(error)


def beside_another(qtbot, widget):
    """A window painting `widget` beside another avatar."""
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    layout.addWidget(Avatar(text="n", badge="primary"))
    layout.addWidget(widget)
    return window


def drive(qtbot, widget, window, moves, states, later):
    with qtbot.capture_exceptions() as caught:  # errors in paint or slots are reported, never fatal
        for move in moves:
            if move == "paint":
                window.grab()
            elif move == "theme":
                useTheme().toggle_mode()
            elif move == "language":
                i18n.set_language("fr" if i18n.language == "en" else "en")
            elif move == "click" and isinstance(widget, Avatar):
                widget.click()
            elif move == "reenter" and isinstance(widget, Avatar):
                # through Python: a click connected straight to click() loops inside Qt alone
                again = lambda *_: widget.click()  # noqa: E731
                widget.clicked.connect(again)
                widget.click()
                widget.clicked.disconnect(again)
            elif move == "restate":
                for state in states:
                    state.value = later
    assert all(plain_error(error) for _, error, _ in caught)


moves = st.lists(st.sampled_from(["paint", "theme", "language", "click", "reenter", "restate"]), max_size=4)


@settings_
@given(st.dictionaries(st.sampled_from(AVATAR_PROPS), value, max_size=4), moves, plain)
def test_random_avatar_props(qtbot, props, steps, later):
    if isinstance(props.get("icon"), str):
        props["icon"] = PyIconify("close") if props["icon"] == "close" else props["icon"]
    with qtbot.capture_exceptions() as caught:  # slots reached while building (a theme change, say)
        try:
            w = Avatar(**props)
        except Exception as error:
            assert plain_error(error)
            return
    assert all(plain_error(error) for _, error, _ in caught)
    window = beside_another(qtbot, w)
    states = [v for v in props.values() if isinstance(v, State)]
    drive(qtbot, w, window, ["paint", *steps, "paint"], states, later)


@settings_
@given(st.dictionaries(st.sampled_from(GROUP_PROPS), value, max_size=5),
       st.lists(st.sampled_from(["avatar", "label", "big"]), max_size=6), st.booleans(), st.booleans(), moves, plain)
def test_random_group_props(qtbot, props, kinds, as_state, held, steps, later):
    made = {"avatar": lambda: Avatar(text="a"), "label": lambda: QLabel("x"), "big": lambda: Avatar(text="b", size=56)}
    children = [made[k]() for k in kinds]
    props["children"] = State(children) if as_state else children
    holder = next((c for c in children if isinstance(c, Avatar)), None) if held else None
    with qtbot.capture_exceptions() as caught:
        try:
            w = Tostrel(parent=holder, **props)  # a parent that is one of its own avatars is refused
        except Exception as error:
            gc.collect()
            assert plain_error(error)
            assert all(shiboken6.isValid(c) and c.parentWidget() is None for c in children)
            return
    assert all(plain_error(error) for _, error, _ in caught)
    assert holder is None
    window = beside_another(qtbot, w)
    states = [v for v in props.values() if isinstance(v, State)]
    drive(qtbot, w, window, ["paint", *steps], states, later)
    for name in ("max", "total", "variant", "classes", "slots"):
        try:
            getattr(w, name)
        except TypeError:
            pass
