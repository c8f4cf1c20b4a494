"""The form widgets show where keyboard focus is, in both modes, without moving anything."""
import pytest
from qtpy.QtCore import QPoint, Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QFileDialog, QHBoxLayout, QPushButton, QWidget

from velkin.material.checkbox import Checkbox
from velkin.material.styles import useTheme
from velkin.material.textfield import TextField
from velkin.material.upload import Upload, UploadAvatar, UploadBox


def checkbox_ring_top(box):
    """The middle of the ring's top edge: the focus ring stands 3 px around the indicator."""
    area = box._indicator()
    return box, QPoint(round(area.center().x()), round(area.top()) - 3)


def ring_top(control):
    return control, QPoint(control.width() // 2, 1)


def input_border_top(field):
    return field._input, QPoint(field._input.width() // 2, 0)


# control, where its indicator shows, whether a click into it shows it too
CONTROLS = {
    "checkbox": (lambda: Checkbox(checked=False), checkbox_ring_top, False),
    "checked checkbox": (lambda: Checkbox(checked=True), checkbox_ring_top, False),
    "avatar upload": (lambda: UploadAvatar(), ring_top, False),
    "upload": (lambda: Upload(multiple=True, helperText="Images only"), ring_top, False),
    "upload box": (lambda: UploadBox(), ring_top, False),
    "text field": (lambda: TextField(label="Name", value="Ada"), input_border_top, True),
    "text field in error": (lambda: TextField(label="Name", value="Ada", error=True), input_border_top, True),
}


@pytest.fixture(autouse=True)
def no_file_dialog(monkeypatch):
    """A click on an upload asks for files; the answer here is always "none chosen"."""
    monkeypatch.setattr(QFileDialog, "getOpenFileName", staticmethod(lambda *args: ("", "")))
    monkeypatch.setattr(QFileDialog, "getOpenFileNames", staticmethod(lambda *args: ([], "")))


@pytest.fixture
def window(qtbot):
    """Shows a window holding a plain button (focused) and a control; gives the button."""
    windows = []

    def show(control):
        window = QWidget()
        windows.append(window)
        before = QPushButton("before")
        layout = QHBoxLayout(window)
        layout.addWidget(before)
        layout.addWidget(control)
        qtbot.addWidget(window)
        with qtbot.waitExposed(window):
            window.show()
        with qtbot.waitActive(window):
            window.activateWindow()
        before.setFocus()
        return before

    return show


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("kind", sorted(CONTROLS))
def test_keyboard_focus_shows_in_the_primary_colour(qtbot, window, contrast, mode, kind, keyboard_mark):
    make, locate, on_click = CONTROLS[kind]
    control = make()
    if isinstance(control, TextField) and "error" in kind:
        control._set_slot({"slot": "error", "message": ["Required"]})
    before = window(control)
    useTheme().set_mode(mode)
    palette = useTheme().palette
    painted, point = locate(control)
    hint, geometry = control.sizeHint(), painted.geometry()
    at_rest = painted.grab().toImage()
    assert at_rest.pixelColor(point) != QColor(palette.primary.main)

    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert painted.hasFocus()
    focused = painted.grab().toImage()
    edge = focused.pixelColor(point)
    assert edge == QColor(palette.primary.main)
    assert contrast(edge, QColor(palette.background.paper)) >= 3
    assert (control.sizeHint(), painted.geometry()) == (hint, geometry)
    if isinstance(control, TextField):  # the text stays where it was (the caret stands after it)
        painted.deselect()  # Tab selected it all
        focused = painted.grab().toImage()
        inside = (4, 4, 18, painted.height() - 8)  # clear of the rounded border
        assert focused.copy(*inside) == at_rest.copy(*inside)

    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    qtbot.mouseClick(painted, Qt.MouseButton.LeftButton, pos=QPoint(2, painted.height() - 3))
    if painted.hasFocus():
        clicked = painted.grab().toImage()
        assert (clicked.pixelColor(point) == edge) is (on_click or keyboard_mark(painted))


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("in_error", [False, True])
def test_the_text_fields_focus_change_reads_at_3_to_1_all_round(qtbot, window, contrast, mode, in_error):
    """Between unfocused and focused, a whole line along every side of the input changes by 3:1 or more."""
    field = TextField(label="Name", value="Ada", error=True)
    if in_error:
        field._set_slot({"slot": "error", "message": ["Required"]})
    before = window(field)
    useTheme().set_mode(mode)
    painted = field._input
    at_rest = painted.grab().toImage()
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    painted.deselect()
    focused = painted.grab().toImage()
    w, h = at_rest.width(), at_rest.height()

    def changed(points):
        return all(contrast(at_rest.pixelColor(x, y), focused.pixelColor(x, y)) >= 3 for x, y in points)

    xs, ys = range(8, w - 8), range(8, h - 8)  # clear of the rounded corners
    sides = {
        "top": [[(x, y) for x in xs] for y in range(3)],
        "bottom": [[(x, h - 1 - y) for x in xs] for y in range(3)],
        "left": [[(x, y) for y in ys] for x in range(3)],
        "right": [[(w - 1 - x, y) for y in ys] for x in range(3)],
    }
    assert {side: any(changed(line) for line in lines) for side, lines in sides.items()} == dict.fromkeys(sides, True)
