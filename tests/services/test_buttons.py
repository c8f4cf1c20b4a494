import gc

import pytest
from qtpy.QtCore import QCoreApplication, QEvent, Qt

from velkin.material.button import Button, IconButton
from velkin.material.py_iconify import Iconify, PyIconify
from velkin.material.styles import useTheme


def icon_colour(button):
    return button.icon().pixmap(24).toImage().pixelColor(12, 12).name().upper()


def test_button_text_and_sizes(make):
    assert make(Button, text="Save & go").text() == "Save & go"
    icon_only = make(Button, startIcon=PyIconify("plus"), size="small")
    assert icon_only.text() == "" and not icon_only.icon().isNull()
    assert [make(Button, text="x", size=s).height() for s in ("small", "medium", "large")] == [30, 36, 48]
    assert not make(Button, text="x", disabled=True).isEnabled()


def test_a_button_given_its_text_late_looks_as_one_built_with_it(make):
    # Texts filled in later (retranslateUi) must not leave the square look of the empty text behind.
    late = make(Button, text="", variant="contained")
    late.setText("Mark more as done")
    fresh = make(Button, text="Mark more as done", variant="contained")
    for button in (late, fresh):
        button.adjustSize()
    assert late.styleSheet() == fresh.styleSheet() and late.size() == fresh.size()
    assert late.width() > late.fontMetrics().horizontalAdvance("Mark more as done")
    assert late.grab().toImage() == fresh.grab().toImage()
    late.setText("")
    empty = make(Button, text="", variant="contained")
    assert (late.minimumWidth(), late.maximumWidth(), late.styleSheet()) == (
        36, 36, empty.styleSheet())


@pytest.mark.parametrize("cls, kwargs, error, message", [
    (Button, {"size": "huge"}, ValueError,
     "invalid value for 'size': 'huge' (expected one of 'small', 'medium', 'large')"),
    (Button, {"variant": "ghost"}, ValueError, "invalid value for 'variant': 'ghost'"),
    (Button, {"text": 3}, TypeError, "invalid type for 'text': expected str, got int (3)"),
    (Button, {"size": ["small"]}, TypeError, "invalid type for 'size': expected str, got list (['small'])"),
    (Button, {"color": None}, TypeError, "invalid type for 'color': expected str, got NoneType (None)"),
    (Button, {"sx": "color: red"}, TypeError, "invalid type for 'sx': expected dict | None"),
    (Button, {"disabled": "no"}, TypeError, "invalid type for 'disabled': expected bool"),
    (Button, {"selected": 1}, TypeError, "invalid type for 'selected': expected bool"),
    (Button, {"startIcon": "plus"}, TypeError, "invalid type for 'startIcon': expected QIcon | QPixmap | None"),
    (Button, {"parent": 3}, TypeError, "invalid type for 'parent': expected QWidget | None, got int (3)"),
    (IconButton, {"icon": 42}, TypeError, "invalid type for 'icon': expected Iconify | QIcon | str | None, got int"),
    (IconButton, {"onClick": "go"}, TypeError, "invalid type for 'onClick': expected Callable | None, got str ('go')"),
    (IconButton, {"onClick": lambda checked: None}, ValueError, "invalid value for 'onClick': <function "),
    (IconButton, {"size": 3}, TypeError, "invalid type for 'size': expected str"),
    (IconButton, {"color": 3}, TypeError, "invalid type for 'color': expected str"),
    (IconButton, {"disabled": None}, TypeError, "invalid type for 'disabled': expected bool"),
])
def test_a_prop_that_cannot_work_is_refused_by_name(qtbot, cls, kwargs, error, message):
    parent = Button(text="parent")
    qtbot.addWidget(parent)
    with pytest.raises(error) as info:
        cls(**kwargs) if "parent" in kwargs else cls(parent=parent, **kwargs)
    assert str(info.value).startswith(f"velkin.material.button: {message}")
    assert parent.children() == []  # refused before anything was built


def test_button_clicked_calls_no_arg_handler(make, qtbot):
    button = make(Button, text="Go", variant="contained", color="primary")
    calls = []
    button.clicked.connect(lambda: calls.append(1))
    qtbot.mouseClick(button, Qt.MouseButton.LeftButton)
    assert calls == [1]


@pytest.mark.parametrize("variant", ["text", "outlined", "contained", "soft"])
@pytest.mark.parametrize("color", ["standard", "primary"])
def test_set_selected_switches_look(make, variant, color):
    button = make(Button, text="x", variant=variant, color=color)
    plain = button.styleSheet()
    button.set_selected(True)
    assert button.styleSheet() != plain
    assert button.styleSheet() == make(Button, text="x", variant=variant, color=color, selected=True).styleSheet()
    button.set_selected(False)
    assert button.styleSheet() == plain


def test_unknown_colour_looks_standard(make):
    assert make(Button, text="x", color="teal").styleSheet() == make(Button, text="x").styleSheet()


def test_sx_overrides_own_style(make):
    qss = make(Button, text="x", sx={"border-radius": "18px", ":hover": {"color": "red"}}).styleSheet()
    root, hover = qss.split("\n")[:2]
    assert root.count("border-radius") == 1 and "border-radius: 18px;" in root
    assert "color: red;" in hover and "background-color" in hover


def test_buttons_restyle_on_theme_change(make):
    theme = useTheme()
    button = make(Button, text="x", color="primary")
    icon_button = make(IconButton, icon=Iconify("minus"), color="primary")
    assert theme.palette.primary.main in button.styleSheet()
    assert icon_colour(icon_button) == theme.palette.primary.main
    theme.set_mode("dark")
    assert theme.palette.primary.main in button.styleSheet()
    assert icon_colour(icon_button) == theme.palette.primary.main


def test_deleted_buttons_do_not_break_theme_change(qtbot):
    button, icon_button = Button(text="x"), IconButton(icon=Iconify("close"))
    button.deleteLater()
    icon_button.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    del button, icon_button
    gc.collect()
    useTheme().toggle_mode()


def test_icon_button_on_click_gets_no_arguments(make, qtbot):
    calls = []
    button = make(IconButton, icon=Iconify("close"), onClick=lambda *args: calls.append(args))
    qtbot.mouseClick(button, Qt.MouseButton.LeftButton)
    qtbot.mouseClick(button, Qt.MouseButton.LeftButton)
    assert calls == [(), ()]
    assert button.width() == button.height() == 36


def test_icon_button_icon_kinds(make, tmp_path):
    path = tmp_path / "dot.svg"
    path.write_text('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><circle cx="12" cy="12" r="8"/></svg>')
    for icon in (Iconify("check", "#FF0000"), PyIconify("check"), str(path)):
        assert not make(IconButton, icon=icon).icon().isNull()
    assert icon_colour(make(IconButton, icon=Iconify("minus", "#FF0000"))) == "#FF0000"


def test_an_icon_set_on_an_icon_button_stays_through_theme_changes(make):
    button = make(IconButton, icon=Iconify("close"))
    button.setIcon(Iconify("check", "#FF0000"))
    useTheme().toggle_mode()
    assert icon_colour(button) == "#FF0000"
    button.setIcon(Iconify("minus"))  # in the button's own colour, which follows the mode
    useTheme().toggle_mode()
    assert icon_colour(button) == icon_colour(make(IconButton, icon=Iconify("minus")))
    button.setIcon(None)
    useTheme().toggle_mode()
    assert button.icon().isNull()
    with pytest.raises(TypeError, match="icon"):
        button.setIcon(3)
