"""Any mix of prop values and types either builds tabs or raises a Python error."""
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.py_iconify import PyIconify
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs

PROPS = ["justifyContent", "orientation", "value", "onChange", "fullWidth", "fixedHeight", "minWidth", "children",
         "sx", "action", "allowScrollButtonsMobile", "aria_label", "aria_labelledby", "centered", "classes",
         "component", "indicatorColor", "scrollButtons", "selectionFollowsFocus", "slotProps", "slots",
         "TabIndicatorProps", "TabScrollButtonProps", "textColor", "variant", "visibleScrollbar"]

# Pages are described by data and built inside the test, where a QApplication exists.
page_data = st.tuples(
    st.one_of(st.sampled_from(["Home", "Files", ""]), st.text(max_size=4), st.none(), st.integers()),
    st.sampled_from(["icon", "callable", None, "widget", 0]),
    st.one_of(st.sampled_from(["top", "bottom", "start", "end"]), st.text(max_size=3), st.none()),
    st.one_of(st.sampled_from(["a", "b"]), st.none(), st.integers(0, 2)),
)
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 300), st.floats(allow_nan=True), st.text(max_size=6),
    st.sampled_from(["vertical", "flex-end", "primary", "auto", "standard", "a", "b"]),
    st.dictionaries(st.text(max_size=3), st.text(max_size=3), max_size=2),
    st.just(lambda *a: None), st.just(print), st.just(lambda: {"padding": "1px"}),
)
value = st.one_of(plain, plain.map(lambda v: ("STATE", v)))
# Values each prop accepts, so that most examples get past validation and build.
fitting = st.fixed_dictionaries({}, optional={
    "value": st.sampled_from(["a", "b", 1, None, ""]),
    "onChange": st.sampled_from([None, print, lambda key: None]),
    "justifyContent": st.sampled_from(["flex-start", "flex-end"]),
    "orientation": st.sampled_from(["horizontal", "vertical"]),
    "fixedHeight": st.sampled_from([None, 0, 40, 300]),
    "minWidth": st.booleans(),
    "sx": st.sampled_from([None, {"padding": "2px"}, lambda: "#x { color: red; }", lambda: 3]),
})
pages = st.lists(page_data, min_size=1, max_size=4).map(lambda p: ("PAGES", p))
children = st.one_of(pages, pages, pages.map(lambda p: ("TUPLE", p[1])), pages.map(lambda p: ("STATE", p)), plain)


def build(v):
    if isinstance(v, tuple) and v[0] == "STATE":
        return State(build(v[1]))
    if isinstance(v, tuple) and v[0] in ("PAGES", "TUPLE"):
        made = [make_page(*p) for p in v[1]]
        return made if v[0] == "PAGES" else tuple(made)
    return v


def make_page(label, icon, position, key):
    from qtpy.QtWidgets import QLabel

    icons = {"icon": lambda: PyIconify(key="plus"), "callable": lambda: (lambda: PyIconify(key="minus")),
             "widget": lambda: QLabel("*")}
    return Tab(label=label, icon=icons[icon]() if icon in icons else icon, iconPosition=position, key=key)


@settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(fitting, st.dictionaries(st.sampled_from(PROPS), value, max_size=2), st.booleans(), children,
       st.lists(st.sampled_from(["key", "index", "theme", "lang", "state", "pointer"]), max_size=4))
def test_random_props_never_crash(qtbot, fit, junk, as_states, pages, moves):
    props = {k: State(v) if as_states else v for k, v in fit.items()}
    props.update((k, build(v)) for k, v in junk.items())
    props["children"] = build(pages)
    with qtbot.capture_exceptions():  # onChange or a page may raise from a slot: reported, never fatal
        try:
            w = Tabs(**props)
        except Exception:
            return
        qtbot.addWidget(w)
        for move in moves:
            try:
                if move == "key":
                    w.set_current_tab_by_key("b")
                elif move == "index":
                    w.setCurrentIndex(w.count() - 1)
                elif move == "theme":
                    useTheme().toggle_mode()
                elif move == "lang":
                    i18n.set_language("fr")
                elif move == "state" and isinstance(w._value, State):
                    w._value.value = "a"
                elif move == "pointer":
                    w.disable_pointer_events()
                    w.set_cursor_pointer_to_tabs()
            except Exception:
                pass
        w.grab()
