"""Any mix of prop values and types builds a widget or raises a Python error,
and driving what was built raises nothing worse than a Python error."""
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QSize
from qtpy.QtWidgets import QLabel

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
    st.lists(st.integers(), max_size=2), st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(lambda: "Next page"), st.builds(QSize, st.integers(0, 60), st.integers(0, 60)),
)
value = st.one_of(plain, plain.map(State))
AVATAR_PROPS = ["alt", "badge", "borderWidth", "color", "children", "classes", "component", "customText", "imgProps",
                "icon", "key", "mediumBadge", "onClick", "size", "sizes", "slotProps", "slots", "src", "srcSet", "sx",
                "variant", "text"]
GROUP_PROPS = ["classes", "component", "componentsProps", "max", "renderSurplus", "slotProps", "slots", "spacing",
               "sx", "total", "variant"]
settings_ = settings(max_examples=80, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])


def drive(qtbot, widget, moves):
    with qtbot.capture_exceptions():  # errors in paint or slots are reported, never fatal
        for move in moves:
            if move == "paint":
                widget.grab()
            elif move == "theme":
                useTheme().toggle_mode()
            elif move == "language":
                i18n.set_language("fr" if i18n.language == "en" else "en")
            elif move == "click" and isinstance(widget, Avatar):
                widget.click()


moves = st.lists(st.sampled_from(["paint", "theme", "language", "click"]), max_size=4)


@settings_
@given(st.dictionaries(st.sampled_from(AVATAR_PROPS), value, max_size=4), moves)
def test_random_avatar_props(qtbot, props, steps):
    if isinstance(props.get("icon"), str):
        props["icon"] = PyIconify("close") if props["icon"] == "close" else props["icon"]
    try:
        w = Avatar(**props)
    except Exception:
        return
    qtbot.addWidget(w)
    drive(qtbot, w, ["paint", *steps])


@settings_
@given(st.dictionaries(st.sampled_from(GROUP_PROPS), value, max_size=5),
       st.lists(st.sampled_from(["avatar", "label", "big"]), max_size=6), st.booleans(), moves)
def test_random_group_props(qtbot, props, kinds, as_state, steps):
    made = {"avatar": lambda: Avatar(text="a"), "label": lambda: QLabel("x"), "big": lambda: Avatar(text="b", size=56)}
    children = [made[k]() for k in kinds]
    props["children"] = State(children) if as_state else children
    try:
        w = Tostrel(**props)
    except Exception:
        return
    qtbot.addWidget(w)
    drive(qtbot, w, ["paint", *steps])
    for name in ("max", "total", "variant", "classes", "slots"):
        try:
            getattr(w, name)
        except TypeError:
            pass
