"""The three style sheets, the close icon and the delete control's sizes."""
import copy

import pytest
from qtpy.QtCore import QEvent
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QApplication, QPushButton

from velkin.hooks import State
from velkin.material.chip import Chip
from velkin.material.chip import chip as chip_module
from velkin.material.styles import useTheme
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style

S16, S20 = " " * 16, " " * 20


def colour_set(color):
    return useTheme().components["PyChip"]["styles"]["root"][color]


def chip_text(root, variant, size, sx=""):
    q = get_qss_style
    return (
        f"\n{S16}#PyChip {{\n{S20}{q(root)}\n{S20}{q(root['props'][variant + 'Variant'])}"
        f"\n{S20}{q(root['props'][size + 'Size'])}\n{S16}}}\n\n{S16}#PyChip::hover {{"
        f"\n{S20}{q(root['props'][variant + 'Variant']['slots']['hover'])}\n{S16}}}\n\n{S16}{sx}\n{' ' * 12}"
    )


def label_text(root, variant):
    v = root["props"][variant + "Variant"]
    return (f"\n{S16}#OviChipTextContent {{\n{S20}color: {v['color']};\n{S20}{get_qss_style(root['textContent'])}"
            f"\n{S16}}}\n{' ' * 12}")


def delete_text(root, variant):
    d = root["deleteIcon"]
    v = d["props"][variant + "Variant"]
    return (f"\n{S16}#OviChipDeleteIcon {{\n{S20}{get_qss_style(d)}\n{S20}{get_qss_style(v)}\n{S16}}}"
            f"\n{S16}#OviChipDeleteIcon:hover {{\n{S20}{get_qss_style(v['hover'])}\n{S16}}}\n{' ' * 12}")


@pytest.fixture
def icons(monkeypatch):
    """Records the colour of every close icon the chip asks for."""
    made = []
    real = chip_module.PyIconify

    def record(**kwargs):
        made.append(kwargs)
        return real(**kwargs)

    monkeypatch.setattr(chip_module, "PyIconify", record)
    return made


@pytest.mark.parametrize("size", ["small", "medium"])
@pytest.mark.parametrize("variant", ["filled", "outlined", "soft"])
@pytest.mark.parametrize("color", Chip.VALID_COLORS)
def test_every_colour_variant_and_size(chip, icons, color, variant, size):
    w = chip("a", color=color, variant=variant, size=size, onDelete=print)
    root = colour_set(color)
    assert w.styleSheet() == chip_text(root, variant, size)
    assert w._lbl_content.styleSheet() == label_text(root, variant)
    assert w._btn_delete_icon.styleSheet() == delete_text(root, variant)
    v = root["props"][variant + "Variant"]
    expected = v["background-color"] if variant == "filled" else v["classes"]["icon"]["color"]
    assert icons == [{"key": "close", "color": expected}]


def test_states_are_read_at_each_restyle(chip):
    color, variant, size = State("primary"), State("filled"), State("small")
    w = chip("a", color=color, variant=variant, size=size)
    color.value, variant.value, size.value = "error", "outlined", "medium"
    w.slot_set_stylesheet()
    assert w.styleSheet() == chip_text(colour_set("error"), "outlined", "medium")


@pytest.mark.parametrize(
    "sx, text",
    [
        (None, ""), ("", ""), ({}, ""),
        ("#PyChip { margin: 2px; }", "#PyChip { margin: 2px; }"),
        (lambda: "#X { color: red; }", "#X { color: red; }"),
        (lambda: "", ""), (lambda: 5, ""),
        ({"margin": "2px"}, "MAP"), (lambda: {"margin": "2px"}, "MAP"), (State({"margin": "2px"}), "MAP"),
    ],
)
def test_sx_comes_last(chip, sx, text):
    if text == "MAP":
        text = get_qss_style({"margin": "2px"}, class_name="#PyChip")
    w = chip("a", sx=sx)
    assert w.styleSheet() == chip_text(colour_set("default"), "filled", "medium", text)


def test_no_delete_control_gets_no_icon_or_size(chip, icons):
    chip("a")
    assert icons == []


@pytest.mark.parametrize("size, side, icon", [(24, 24, 16), (20, 20, 13), (18, 18, 12), (3, 3, 2)])
def test_delete_control_sizes(chip, size, side, icon):
    components = copy.deepcopy(useTheme().components)
    components["PyChip"]["styles"]["root"]["default"]["deleteIcon"]["size"] = size
    w = chip("a", onDelete=print)
    w._set_stylesheet(components)
    button = w._btn_delete_icon
    assert (button.width(), button.height()) == (side, side)
    assert (button.iconSize().width(), button.iconSize().height()) == (icon, icon)


def test_callers_control_gets_style_and_sizes_but_no_icon(chip, icons):
    control = QPushButton()
    w = chip("a", deleteIcon=control, onDelete=print)
    assert icons == []
    assert control.icon().isNull()
    assert control.styleSheet() == delete_text(colour_set("default"), "filled")
    assert control.size().width() == 18 and control.iconSize().width() == 12
    assert control.enterEvent == w._on_mouse_enter_btn_del
    assert control.leaveEvent == w._on_mouse_leave_btn_del
    assert w._on_mouse_enter_btn_del(None) is None and w._on_mouse_leave_btn_del(None) is None


def test_hover_handlers_run_for_events_qt_delivers_to_the_callers_control(chip, qtbot):
    entered = []

    class Control(QPushButton):
        def enterEvent(self, event):
            entered.append(event)

    control = Control()
    chip("a", deleteIcon=control)
    with qtbot.capture_exceptions() as caught:
        for kind in (QEvent.Type.Enter, QEvent.Type.Leave):
            QApplication.sendEvent(control, QEvent(kind))
    assert caught == [] and entered == []  # the chip's handlers ran in place of the control's own


def test_theme_change_restyles_and_recolours_the_close_icon(chip, icons):
    w = chip("a", color="primary", variant="outlined", onDelete=print)
    light = w.styleSheet()
    useTheme().set_mode("dark")
    assert w.styleSheet() == chip_text(colour_set("primary"), "outlined", "medium") != light
    assert w._btn_delete_icon.styleSheet() == delete_text(colour_set("primary"), "outlined")
    assert [i["color"] for i in icons] == ["#1976D2", useTheme().palette.primary.main]


def test_component_map_given_directly(chip):
    w = chip("a", color="info")
    components = copy.deepcopy(useTheme().components)
    components["PyChip"]["styles"]["root"]["info"]["props"]["filledVariant"]["color"] = "#123456"
    w._set_stylesheet(components)
    assert "color: #123456;" in w._lbl_content.styleSheet()
    w._set_stylesheet({})  # an empty map falls back to the theme
    assert w._lbl_content.styleSheet() == label_text(colour_set("info"), "filled")


@pytest.mark.parametrize(
    "break_theme, error",
    [
        (lambda c: c.pop("PyChip"), KeyError),
        (lambda c: c["PyChip"].pop("styles"), TypeError),
        (lambda c: c["PyChip"]["styles"]["root"].pop("warning"), KeyError),
        (lambda c: c["PyChip"]["styles"]["root"]["warning"]["props"].pop("softVariant"), KeyError),
        (lambda c: c["PyChip"]["styles"]["root"]["warning"].pop("deleteIcon"), KeyError),
        (lambda c: c["PyChip"]["styles"]["root"]["warning"]["deleteIcon"].update(size="18"), TypeError),
    ],
)
def test_a_failed_run_changes_no_style_sheet(chip, break_theme, error):
    w = chip("a", color="warning", variant="soft", onDelete=print)
    before = (w.styleSheet(), w._lbl_content.styleSheet(), w._btn_delete_icon.styleSheet())
    components = copy.deepcopy(useTheme().components)
    break_theme(components)
    with pytest.raises(error):
        w._set_stylesheet(components)
    assert (w.styleSheet(), w._lbl_content.styleSheet(), w._btn_delete_icon.styleSheet()) == before


class EmptiesWhenHashed:
    """A map key whose hashing, once armed, empties the map that holds it."""

    armed = False

    def __init__(self, victim):
        self.victim = victim

    def __hash__(self):
        if self.armed:
            self.victim.clear()
        return 0


def test_a_colour_set_emptied_while_a_hex_colour_copies_it(chip):
    components = copy.deepcopy(useTheme().components)
    default = components["PyChip"]["styles"]["root"]["default"]
    key = EmptiesWhenHashed(default)
    rest = dict(default)
    default.clear()
    default["".join(["fir", "st"])] = {key: "x"}  # copied first; its key is held by the map alone
    default.update(rest)
    del rest
    key.armed = True
    w = chip("a", color="#abc", variant="outlined")
    w._set_stylesheet(components)
    assert default == {}  # emptied halfway through the copy, which still holds every entry it read
    assert "border-color: #abc;" in w.styleSheet()


@pytest.mark.parametrize("variant", ["filled", "outlined", "soft"])
@pytest.mark.parametrize("hex_color, rgb", [("#abc", "#AABBCC"), ("#8E24AA", "#8E24AA"), ("#f5f5dc", "#F5F5DC")])
def test_hex_colours_are_drawn_from_the_default_set(chip, icons, hex_color, rgb, variant):
    default_before = copy.deepcopy(colour_set("default"))
    w = chip("a", color=hex_color, variant=variant, onDelete=print)
    assert colour_set("default") == default_before  # the theme's own maps are left alone
    sheet, label = w.styleSheet(), w._lbl_content.styleSheet()
    if variant == "soft":
        assert "background-color: rgba(" in sheet and f"color: {hex_color};" in label
    else:
        assert f"border-color: {hex_color};" in sheet
    if variant == "filled":
        assert f"background-color: {hex_color};" in sheet
        on = QColor(label.split("color: ")[1].split(";")[0])
        assert abs(QColor(hex_color).lightness() - on.lightness()) > 90  # the label stands out
        assert icons[-1]["color"] == hex_color
    else:
        assert f"color: {hex_color};" in label
        assert icons[-1]["color"] == hex_color
    # Only colours differ from a default chip: shape, size and the delete control's size stay.
    plain = chip("a", variant=variant, onDelete=print)
    assert "min-height: 30px; max-height: 30px;" in sheet and plain.styleSheet() != sheet
    assert w._btn_delete_icon.size() == plain._btn_delete_icon.size()
    assert QColor(rgb).isValid()


def test_hex_colour_as_a_state(chip):
    color = State("#123")
    w = chip("a", color=color, variant="outlined")
    color.value = "#456"
    w.slot_set_stylesheet()
    assert "border-color: #456;" in w.styleSheet()
