"""Props: defaults, getters with their fallbacks, validation, and how the module loads."""
import inspect
import subprocess
import sys

import pytest
from qtpy.QtWidgets import QTabWidget

from velkin.hooks import State
from velkin.material.tabs import Tabs
from velkin.material.widget_base import PyWidgetBase

PROPS = ["justifyContent", "orientation", "value", "onChange", "fullWidth", "fixedHeight", "minWidth", "children",
         "sx", "action", "allowScrollButtonsMobile", "aria_label", "aria_labelledby", "centered", "classes",
         "component", "indicatorColor", "scrollButtons", "selectionFollowsFocus", "slotProps", "slots",
         "TabIndicatorProps", "TabScrollButtonProps", "textColor", "variant", "visibleScrollbar"]


def test_class_shape():
    assert Tabs.__bases__ == (QTabWidget, PyWidgetBase)
    assert Tabs.VALID_ORIENTATIONS == ["horizontal", "vertical"]
    assert Tabs.VALID_COLORS == ["primary", "secondary", "inherit"]
    assert Tabs.VALID_VARIANTS == ["fullWidth", "scrollable", "standard"]
    assert Tabs.VALID_SCROLL_BUTTONS == ["auto", True, False]
    members = [n for n in Tabs.__dict__ if not n.startswith("__") and n != "staticMetaObject"]
    accessors = [f"_{kind}_{p}" for p in PROPS for kind in ("set", "get")]
    assert members == ["VALID_ORIENTATIONS", "VALID_COLORS", "VALID_VARIANTS", "VALID_SCROLL_BUTTONS", *accessors,
                       "_init_ui", "_update_stylesheet", "_get_stylesheet", "_set_stylesheet",
                       "set_current_tab_by_key", "retranslateUi", "set_tab_with_icon_at_position",
                       "set_cursor_pointer_to_tabs", "on_tab_changed", "disable_pointer_events",
                       "paintEvent", "resizeEvent"]
    assert isinstance(Tabs.__dict__["_get_stylesheet"], classmethod)
    assert Tabs._get_stylesheet.cache_info().maxsize == 128


def test_constructor_signature():
    params = list(inspect.signature(Tabs.__init__).parameters.values())
    assert [p.name for p in params] == ["self", *PROPS, "kwargs"]
    assert params[-1].kind is inspect.Parameter.VAR_KEYWORD
    by_name = {p.name: p for p in params}
    assert by_name["value"].annotation == "Optional[Union[State, Any, None]]"
    assert by_name["children"].annotation == "Optional[Union[State, List[QWidget], QWidget, None]]"
    assert by_name["scrollButtons"].annotation == "Union[State, str, bool]"
    with pytest.raises(TypeError):
        Tabs(*range(27))


def test_defaults(tabs):
    w = tabs()
    got = {name: getattr(w, f"_get_{name}")() for name in PROPS}
    assert got == {
        "justifyContent": "flex-start", "orientation": "horizontal", "value": None, "onChange": None,
        "fullWidth": True, "fixedHeight": None, "minWidth": True, "children": None, "sx": None, "action": None,
        "allowScrollButtonsMobile": False, "aria_label": None, "aria_labelledby": None, "centered": False,
        "classes": None, "component": None, "indicatorColor": "primary", "scrollButtons": "auto",
        "selectionFollowsFocus": False, "slotProps": None, "slots": None, "TabIndicatorProps": None,
        "TabScrollButtonProps": None, "textColor": "primary", "variant": "standard", "visibleScrollbar": False,
    }


@pytest.mark.parametrize("prop, stored, got", [
    ("orientation", None, "horizontal"),
    ("indicatorColor", None, "primary"),
    ("indicatorColor", "#ff0000", "#ff0000"),
    ("textColor", None, "primary"),
    ("textColor", "#ff0000", "primary"),
    ("variant", None, "standard"),
    ("variant", "outlined", "standard"),
    ("scrollButtons", True, True),
    ("scrollButtons", 0, 0),
    ("scrollButtons", "sometimes", "auto"),
])
def test_getter_fallbacks_leave_the_member_alone(tabs, prop, stored, got):
    w = tabs()
    setattr(w, f"_{prop}", stored)  # as the setter would store a value it let through
    assert getattr(w, f"_get_{prop}")() == got and getattr(w, f"_{prop}") is stored
    state = State(stored)
    setattr(w, f"_{prop}", state)
    assert getattr(w, f"_get_{prop}")() == got


def test_state_props_are_stored_and_read_anew(tabs):
    orientation = State("vertical")
    w = tabs(orientation=orientation, aria_label=State("x"))
    assert w._orientation is orientation and w._get_orientation() == "vertical"
    orientation.value = "diagonal"
    assert w._get_orientation() == "horizontal" and w._orientation is orientation
    assert w._get_aria_label() == "x"


def test_props_by_position_and_extra_options(tabs, qtbot):
    from qtpy.QtWidgets import QWidget

    parent = QWidget()
    qtbot.addWidget(parent)
    w = Tabs("flex-end", "vertical", None, None, False, 40, parent=parent, documentMode=True)
    assert (w._justifyContent, w._orientation, w._fullWidth, w._fixedHeight) == ("flex-end", "vertical", False, 40)
    assert w.parent() is parent and w.documentMode()


def test_an_unknown_named_option_is_refused_as_any_qt_widget_refuses_it(tabs):
    with pytest.raises(AttributeError, match="'onchange' is not a Qt property or a signal"):
        Tabs(onchange=print)
    assert tabs(toolTip="tip").toolTip() == "tip"


@pytest.mark.parametrize("props, error", [
    ({"orientation": "diagonal"}, ValueError),
    ({"orientation": 3}, TypeError),
    ({"justifyContent": 1}, TypeError),
    ({"onChange": 5}, TypeError),
    ({"onChange": lambda: None}, ValueError),  # called as onChange(key)
    ({"sx": lambda theme: {}}, ValueError),  # called with no argument
    ({"fullWidth": "yes"}, TypeError),
    ({"fixedHeight": "48"}, TypeError),
    ({"minWidth": 5}, TypeError),
    ({"sx": "color: red;"}, TypeError),
    ({"classes": []}, TypeError),
    ({"indicatorColor": "blue"}, ValueError),
    ({"scrollButtons": "sometimes"}, ValueError),
    ({"textColor": 1}, TypeError),
    ({"variant": "outlined"}, ValueError),
    ({"visibleScrollbar": None}, TypeError),
])
def test_rejected_props(tabs, props, error):
    with pytest.raises(error, match="velkin.material.tabs"):
        tabs(**props)


def test_later_setters_store_only(tabs):
    w = tabs()
    w._set_orientation("vertical")
    assert w._get_orientation() == "vertical" and w.tabPosition() == QTabWidget.TabPosition.North
    for name, sentinel in (("value", "key"), ("children", []), ("action", object())):
        getattr(w, f"_set_{name}")(sentinel)
        assert getattr(w, f"_{name}") is sentinel
    with pytest.raises(ValueError):
        w._set_variant("outlined")
    assert w._variant == "standard"


LOAD = """
import sys
sys.modules[{blocked!r}] = None
try:
    import velkin.material.tabs.tabs
except ImportError:
    print("refused")
"""


@pytest.mark.parametrize("blocked", [
    "velkin.material.styles.create_theme.theme_reducer",
    "velkin.material.styles.create_theme.create_palette",
    "velkin.material.system.color_manipulator",
    "velkin.material.widget_base",
])
def test_loading_needs_every_import(blocked):
    out = subprocess.run([sys.executable, "-c", LOAD.format(blocked=blocked)], capture_output=True, text=True,
                         timeout=60)
    assert out.stdout.strip() == "refused", out.stderr
