"""The delete button by keyboard and for assistive technology: Tab, Space and Enter, the focus ring, its name."""
import pytest
from qtpy.QtCore import QEvent, QPoint, Qt
from qtpy.QtGui import QAccessible, QColor, QKeyEvent
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QPushButton, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.chip import Chip
from velkin.material.styles import useTheme


@pytest.fixture
def window(qtbot):
    """A shown window: "before", the widgets under test, "after"; focus on "before"."""
    kept = []

    def make(*widgets):
        window = QWidget()
        kept.append(window)
        layout = QHBoxLayout(window)
        before, after = QPushButton("before"), QPushButton("after")
        for w in (before, *widgets, after):
            layout.addWidget(w)
        qtbot.addWidget(window)
        with qtbot.waitExposed(window):
            window.show()
        window.activateWindow()
        qtbot.waitUntil(window.isActiveWindow)
        before.setFocus()
        return before, after

    yield make
    for window in kept:
        window.deleteLater()


def tab_round(qtbot, start, presses, key=Qt.Key.Key_Tab):
    seen = []
    for _ in range(presses):
        qtbot.keyClick(QApplication.focusWidget() or start, key)
        seen.append(QApplication.focusWidget())
    return seen


def contrast(a, b):
    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def test_tab_visits_only_the_delete_button_and_moves_on(qtbot, window):
    # The caller's avatar is a label: nothing of the chip's but the delete button takes focus.
    w = Chip("Python", avatar=QLabel("P"), onDelete=print)
    before, after = window(w)
    button = w._btn_delete_icon
    assert tab_round(qtbot, before, 3) == [button, after, before]
    after.setFocus()
    assert tab_round(qtbot, after, 2, Qt.Key.Key_Backtab) == [button, before]


@pytest.mark.parametrize("key", [Qt.Key.Key_Space, Qt.Key.Key_Return, Qt.Key.Key_Enter])
def test_space_and_enter_delete_once_per_press(qtbot, window, key):
    got = []
    w = Chip("Python", key="py", onDelete=got.append)
    before, _ = window(w)
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    button = w._btn_delete_icon
    qtbot.keyClick(button, key)
    assert got == ["py"]
    # Holding Enter down repeats the key press: the chip is deleted once only.
    QApplication.sendEvent(button, QKeyEvent(QEvent.Type.KeyPress, Qt.Key.Key_Return, Qt.KeyboardModifier.NoModifier,
                                             "\r", True))
    assert got == ["py"]


def test_a_disabled_chip_is_passed_over(qtbot, window):
    got = []
    w = Chip("Python", disabled=True, onDelete=got.append)
    before, after = window(w)
    assert tab_round(qtbot, before, 1) == [after]
    qtbot.keyClick(w._btn_delete_icon, Qt.Key.Key_Return)
    assert got == []


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("color, variant", [("default", "filled"), ("primary", "outlined"), ("error", "soft")])
def test_keyboard_focus_shows_the_ring_and_a_click_does_not(qtbot, window, mode, color, variant, keyboard_mark):
    useTheme().set_mode(mode)
    w = Chip("Python", color=color, variant=variant, onDelete=print)
    before, _ = window(w)
    button = w._btn_delete_icon
    hint, chip_hint = button.sizeHint(), w.sizeHint()
    at_rest = button.grab().toImage()
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert button.hasFocus()
    focused = button.grab().toImage()
    assert focused != at_rest
    palette = useTheme().palette
    edge = focused.pixelColor(button.width() // 2, 1)
    assert edge == QColor(palette.primary.main)
    assert contrast(edge, QColor(palette.background.paper)) >= 3
    assert (button.sizeHint(), w.sizeHint()) == (hint, chip_hint)
    # Focus that comes by the mouse shows no ring.
    qtbot.mouseClick(before, Qt.MouseButton.LeftButton)
    button.setFocus(Qt.FocusReason.MouseFocusReason)
    assert button.hasFocus() and (button.grab().toImage() == at_rest) is not keyboard_mark(button)


def name_of(widget):
    return QAccessible.queryAccessibleInterface(widget).text(QAccessible.Text.Name)


@pytest.mark.parametrize("label, names", [
    ("Python", {"en": "Delete Python", "fr": "Supprimer Python", "vi": "Xóa Python"}),
    (State("C++"), {"en": "Delete C++", "fr": "Supprimer C++", "vi": "Xóa C++"}),
    ("", {"en": "Delete", "fr": "Supprimer", "vi": "Xóa"}),
])
def test_the_delete_button_is_named_after_the_label_in_the_current_language(chip, label, names):
    w = chip(label, onDelete=print)
    button = w._btn_delete_icon
    assert name_of(button) == button.toolTip() == names["en"]
    for language in ("fr", "vi", "en"):
        i18n.set_language(language)
        assert name_of(button) == button.toolTip() == names[language]
    assert QAccessible.queryAccessibleInterface(button).role() == QAccessible.Role.Button


def test_a_chip_built_in_another_language_starts_in_it(chip):
    i18n.set_language("fr")
    assert chip("Python", onDelete=print)._btn_delete_icon.toolTip() == "Supprimer Python"


def test_the_callers_delete_control_keeps_the_callers_name(chip):
    control = QPushButton("remove")
    control.setToolTip("mine")
    chip("Python", deleteIcon=control, onDelete=print)
    i18n.set_language("fr")
    assert (name_of(control), control.toolTip()) == ("remove", "mine")


@pytest.mark.parametrize("mode", ["light", "dark"])
@pytest.mark.parametrize("color", ["default", "primary", "secondary", "error", "success"])
def test_the_ring_reads_on_a_filled_chip(qtbot, window, mode, color):
    """On a filled chip the delete button stands on the chip's fill: the ring's band reads at 3:1 on it."""
    useTheme().set_mode(mode)
    w = Chip("Python", color=color, variant="filled", onDelete=print)
    before, _ = window(w)
    button = w._btn_delete_icon
    qtbot.keyClick(before, Qt.Key.Key_Tab)
    assert button.hasFocus()
    image = w.grab().toImage()
    band = button.mapTo(w, QPoint(button.width() // 2, 1))
    fill = image.pixelColor(band.x(), band.y() - 3)  # the chip just above the button
    assert contrast(image.pixelColor(band), fill) >= 3
    assert fill == image.pixelColor(2, w.height() // 2)  # it is the chip's fill
