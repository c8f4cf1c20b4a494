"""Props: defaults, declared types, validation, the setters' own checks, getters."""
import inspect

import pytest

from velkin.hooks import State
from velkin.material.chip import Chip
from velkin.material.chip import chip as chip_module

COLOR_MESSAGE = (
    "color must be one of ['default', 'primary', 'secondary', 'error', 'info', 'success', 'warning'] "
    "or a hex color string"
)
CHILDREN_WARNING = "Warning: The `children` prop is not supported in Chip; use `component` prop instead.\n"

PROPS = [
    ("label", None, "Optional[Union[State, str, Callable]]"),
    ("avatar", None, "Optional[Union[State, Any]]"),
    ("children", None, "Optional[Union[State, Any]]"),
    ("classes", None, "Optional[Union[State, Dict]]"),
    ("clickable", None, "Optional[Union[State, bool]]"),
    ("color", "default", "Union[State, str]"),
    ("component", None, "Optional[Union[State, Any]]"),
    ("deleteIcon", None, "Optional[Union[State, Any]]"),
    ("disabled", False, "Union[State, bool]"),
    ("icon", None, "Optional[Union[State, Any]]"),
    ("key", None, "Optional[Union[State, Any]]"),
    ("onDelete", None, "Optional[Union[State, Callable]]"),
    ("size", "medium", "Union[State, str]"),
    ("skipFocusWhenDisabled", False, "Union[State, bool]"),
    ("sx", None, "Optional[Union[State, Dict, Callable, str]]"),
    ("variant", "filled", "Union[State, str]"),
]
WRAPPED = {"classes", "clickable", "color", "disabled", "onDelete", "size", "skipFocusWhenDisabled", "sx"}


def test_class_surface():
    assert Chip.__bases__ == (chip_module.QFrame, chip_module.PyWidgetBase)
    assert Chip.VALID_COLORS == ["default", "primary", "secondary", "error", "info", "success", "warning"]
    assert Chip.VALID_SIZES == ["small", "medium"]
    assert Chip.VALID_VARIANTS == ["filled", "outlined"]
    params = list(inspect.signature(Chip.__init__).parameters.values())
    assert [(p.name, p.default, p.annotation) for p in params[1:-1]] == PROPS
    assert params[-1].kind is inspect.Parameter.VAR_KEYWORD
    for name, _, _ in PROPS:
        assert hasattr(getattr(Chip, f"_set_{name}"), "__wrapped__") == (name in WRAPPED), name
    for name in ("_init_ui", "slot_set_stylesheet", "_set_stylesheet", "_on_mouse_enter_btn_del",
                 "_on_mouse_leave_btn_del"):
        assert callable(getattr(Chip, name))
    assert inspect.signature(Chip.slot_set_stylesheet).parameters["value"].default is None


def test_module_imports_what_it_uses():
    for name in ("asyncio", "uuid", "QToolButton", "QSize", "State", "PyIconify", "VELKIN_ASSETS",
                 "get_qss_style", "useTheme", "translate", "i18n", "_validate_param"):
        assert hasattr(chip_module, name), name


def test_positional_props_in_table_order(chip):
    w = chip(*[None if n != "label" else "x" for n, _, _ in PROPS[:5]], "primary")
    assert w._label == "x" and w._color == "primary"
    with pytest.raises(TypeError):
        Chip("x", *[None] * 16)


def test_label_is_required(chip):
    with pytest.raises(ValueError, match="^label is required$"):
        Chip()
    assert chip("")._lbl_content.text() == ""
    w = chip("a")
    with pytest.raises(ValueError, match="^label is required$"):
        w._set_label(None)
    assert w._label == "a"


@pytest.mark.parametrize("value, warns", [(None, False), ([], True), (False, True), (0, True), ("x", True)])
def test_children_warning(chip, capsys, value, warns):
    w = chip("a", children=value)
    assert capsys.readouterr().out == (CHILDREN_WARNING if warns else "")
    assert w._children is value
    w._set_children([1])
    assert capsys.readouterr().out == CHILDREN_WARNING


@pytest.mark.parametrize("color", Chip.VALID_COLORS + ["#abc", "#ABC", "#1976d2", "#A0B1C2"])
def test_colours_accepted(chip, color):
    assert chip("a", color=color)._color == color


@pytest.mark.parametrize("color", ["#", "#zz", "#abcd", "#12345", "#1234567", "abc", "custom", "Primary", "",
                                   "red", " #abc"])
def test_colours_refused_with_the_list(chip, color):
    with pytest.raises(ValueError) as err:
        Chip("a", color=color)
    assert str(err.value) == COLOR_MESSAGE
    w = chip("a", color="info")
    with pytest.raises(ValueError):
        w._set_color(color)
    assert w._color == "info"


def test_colour_list_is_read_through_the_instance(chip, capsys):
    w = chip("a")
    w.VALID_COLORS = ["brand"]
    w._set_color("brand")
    with pytest.raises(ValueError, match=r"^color must be one of \['brand'\] or a hex color string$"):
        w._set_color("primary")


def test_colour_state_is_judged_by_its_value(chip):
    s = State("error")
    assert chip("a", color=s)._color is s
    with pytest.raises(ValueError, match="color must be one of"):
        Chip("a", color=State("#zz"))


@pytest.mark.parametrize(
    "prop, value, error",
    [("color", 5, TypeError), ("size", "large", ValueError), ("size", None, TypeError),
     ("disabled", "yes", TypeError), ("disabled", None, TypeError), ("classes", [], TypeError),
     ("clickable", 1, TypeError), ("onDelete", 3, TypeError), ("skipFocusWhenDisabled", None, TypeError),
     ("sx", 2, TypeError)],
)
def test_wrapper_refusals_leave_the_old_value(chip, prop, value, error):
    with pytest.raises(error):
        Chip("a", **{prop: value})
    w = chip("a")
    before = getattr(w, f"_{prop}")
    with pytest.raises(error):
        getattr(w, f"_set_{prop}")(value)
    assert getattr(w, f"_{prop}") == before


def test_stored_only_props_and_getters(chip):
    clickable, comp = State(True), object()
    w = chip("a", classes={"x": 1}, clickable=clickable, component=comp, skipFocusWhenDisabled=True,
             variant=State("outlined"))
    assert w._clickable is clickable and w._get_clickable() is True
    clickable.value = False
    assert w._get_clickable() is False
    assert w._get_component() is comp and w._get_classes() == {"x": 1}
    assert w._get_variant() == "outlined" and w._get_color() == "default"


def test_variant_is_stored_unchecked_and_setters_rebuild_nothing(chip):
    w = chip("a", onDelete=print)
    sheet, button = w.styleSheet(), w._btn_delete_icon
    w._set_variant("anything")
    w._set_size("small")
    w._set_label("b")
    w._set_disabled(True)
    assert w._variant == "anything"
    assert w.styleSheet() == sheet and w._btn_delete_icon is button
    assert w._lbl_content.text() == "a" and w.isEnabled()


class Undecided:
    def __bool__(self):
        raise ValueError("neither true nor false")

    def __repr__(self):
        return "Undecided()"


class Unprintable:
    def __str__(self):
        raise RuntimeError("no text")

    def __eq__(self, other):
        raise RuntimeError("no comparison")

    __hash__ = object.__hash__


def where(prop, expected, given):
    return f"velkin.material.chip: invalid type for '{prop}': expected {expected}, got {given}"


WIDGET = "QWidget | State | None"
BUTTON = "QWidget with setIconSize (a button) | State | None"


@pytest.mark.parametrize("prop, value, count", [
    # callables the chip calls: the label and sx with no argument, onDelete with the key
    ("label", lambda language: "x", "0 positional arguments"),
    ("sx", State(lambda theme: {}), "0 positional arguments"),
    ("onDelete", lambda: None, "1 positional argument"),
])
def test_a_callable_that_cannot_take_what_the_chip_passes_is_refused_by_name(qapp, prop, value, count):
    with pytest.raises(ValueError) as info:
        Chip(**{"label": "x", prop: value})
    held = "State holding " if isinstance(value, State) else ""
    assert str(info.value).startswith(f"velkin.material.chip: invalid value for '{prop}': {held}<function ")
    assert str(info.value).endswith(f"(expected a callable that takes {count})")


@pytest.mark.parametrize("props, error, message", [
    ({"label": 3}, TypeError, where("label", "State | str | Callable", "int (3)")),
    ({"label": State([1])}, TypeError, where("label", "State | str | Callable", "State holding list ([1])")),
    ({"label": lambda: 3}, TypeError, where("label", "str from the callable", "int (3)")),
    ({"avatar": 3}, TypeError, where("avatar", WIDGET, "int (3)")),
    ({"icon": State("i")}, TypeError, where("icon", WIDGET, "State holding str ('i')")),
    ({"deleteIcon": "x"}, TypeError, where("deleteIcon", BUTTON, "str ('x')")),
    ({"onDelete": 3}, TypeError, where("onDelete", "State | Callable | None", "int (3)")),
    ({"classes": 10**5000}, TypeError, where("classes", "State | dict | None", "int (<unprintable>)")),
    ({"onDelete": State(3)}, TypeError, where("onDelete", "State | Callable | None", "State holding int (3)")),
    ({"disabled": State(Undecided())}, TypeError, where("disabled", "State | bool", "State holding Undecided (Undecided())")),
    ({"size": State("huge")}, ValueError,
     "velkin.material.chip: invalid value for 'size': State holding 'huge' (expected one of 'small', 'medium')"),
    ({"size": State(2)}, TypeError, where("size", "State | str", "State holding int (2)")),
    ({"sx": State(5)}, TypeError, where("sx", "State | Dict | Callable | str | None", "State holding int (5)")),
    ({"color": State(Unprintable())}, ValueError, COLOR_MESSAGE),
    ({"variant": Unprintable()}, TypeError,
     "Argument 'variant' has incorrect value (expected in ['soft', 'outlined', 'filled'], got <Unprintable object>)"),
], ids=lambda v: v if isinstance(v, str) and len(v) < 12 else None)
def test_a_prop_that_can_never_work_is_refused_by_name(qapp, props, error, message):
    props.setdefault("label", "x")
    with pytest.raises(error) as info:
        Chip(**props)
    assert str(info.value) == message


def test_an_sx_map_that_cannot_be_written_is_refused_by_name(qapp):
    class Textless:
        def __str__(self):
            raise RuntimeError("no text")

        def __repr__(self):
            return "Textless()"

    with pytest.raises(ValueError) as info:
        Chip("x", sx=State({"color": Textless()}))
    assert str(info.value) == ("velkin.material.chip: invalid value for 'sx': {'color': Textless()} "
                               "(expected a map whose entries can be written as style text)")
    assert str(info.value.__cause__) == "no text"


@pytest.mark.parametrize("prop, held", [
    ("label", "x"), ("label", lambda: "x"), ("avatar", None), ("icon", None), ("onDelete", None),
    ("onDelete", print), ("size", "small"), ("sx", None), ("sx", "QFrame { }"), ("sx", {"color": "red"}),
])
def test_a_state_holding_a_usable_value_passes(chip, prop, held):
    w = chip(**{"label": "x", prop: State(held)})
    assert w.layout() is not None
