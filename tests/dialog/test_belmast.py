"""Belmast: arrangements, the align check, and the close button's action."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QPoint, Qt
from qtpy.QtGui import QAccessible, QColor
from qtpy.QtWidgets import QApplication, QDialog, QFrame, QLabel, QSizePolicy, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.button import Button, IconButton
from velkin.material.dialog import Belmast, Dovrin
from velkin.material.styles import useTheme
from velkin.material.typography import Typography


class Dialog(QDialog):
    def __init__(self):
        super().__init__()
        self.hidden = 0

    def hide_dialog(self):
        self.hidden += 1


def parts(header):
    layout = header.layout()
    return [layout.itemAt(i).widget() or layout.itemAt(i).spacerItem() for i in range(layout.count())]


@pytest.mark.parametrize("align", ["right", "center", "", "Left"])
def test_default_arrangement(qtbot, align):
    dialog = Dialog()
    qtbot.addWidget(dialog)
    title, gap, close = parts(Belmast(dialog, align=align))
    assert isinstance(title, Typography) and title.text() == "Information"
    assert gap.sizeHint().width() == 448 and gap.sizePolicy().horizontalPolicy() == QSizePolicy.Policy.Expanding
    assert isinstance(close, IconButton)
    close.click()
    assert dialog.hidden == 1


def test_left_arrangement_has_no_title(qtbot):
    dialog = Dialog()
    qtbot.addWidget(dialog)
    close, gap = parts(Belmast(dialog, "ignored", "left"))
    assert isinstance(close, IconButton) and gap.sizeHint().height() == 20
    close.click()
    assert dialog.hidden == 1


@pytest.mark.parametrize("align", ["right", "left"])
def test_the_close_button_is_named_in_the_current_language(qtbot, align):
    header = Belmast(align=align)
    qtbot.addWidget(header)
    close = next(part for part in parts(header) if isinstance(part, IconButton))

    def spoken():
        return QAccessible.queryAccessibleInterface(close).text(QAccessible.Text.Name), close.toolTip()

    assert spoken() == ("Close", "Close")
    i18n.set_language("fr")
    assert spoken() == ("Fermer", "Fermer")
    close.setAccessibleName("Dismiss")  # a name given by the caller stays
    i18n.set_language("vi")
    assert spoken() == ("Dismiss", "Fermer")


def test_the_parts_go_in_the_headers_own_layout_whatever_layout_answers(qtbot):
    elsewhere = QDialog()
    qtbot.addWidget(elsewhere)
    decoy = QVBoxLayout(elsewhere)

    class Elsewhere(Belmast):
        def layout(self):
            return decoy

    header = Elsewhere(elsewhere)
    own = QFrame.layout(header)
    assert decoy.count() == 0 and own.count() == 3


class Text(str):
    pass


class Unshowable:
    def __repr__(self):
        raise RuntimeError("no repr")


@pytest.mark.parametrize("parent, got", [(3, "int (3)"), ("dialog", "str ('dialog')"),
                                         (Unshowable(), "Unshowable (<unprintable>)")])
def test_a_parent_that_is_no_widget_is_refused_by_name(qtbot, parent, got):
    with pytest.raises(TypeError) as info:
        Belmast(parent)
    assert str(info.value) == f"velkin.material.belmast: invalid type for 'parent': expected QWidget | None, got {got}"


@pytest.mark.parametrize("held", [False, True])
def test_a_title_that_cannot_be_called_without_arguments_is_refused_by_name(qtbot, held):
    title = lambda language: "Hi"  # noqa: E731
    with pytest.raises(ValueError, match=r"^velkin.material.belmast: invalid value for 'title': (State holding )?"
                                         r"<function .*> \(expected a callable that takes 0 positional arguments\)$"):
        Belmast(title=State(title) if held else title)


class NoText:
    def __str__(self):
        raise RuntimeError("no text")


@pytest.mark.parametrize("title", [NoText(), 10**5000, State(NoText())], ids=["str raises", "digit limit", "held"])
def test_a_title_that_str_cannot_write_is_refused_by_name(qtbot, title):
    with pytest.raises(ValueError, match=r"^velkin.material.belmast: invalid value for 'title': .* "
                                         r"\(expected a value str\(\) can write\)$") as info:
        Belmast(title=title)
    assert info.value.__cause__ is not None


@pytest.mark.parametrize("align, got", [(None, "NoneType"), (3, "int"), (Text("left"), "Text")])
def test_align_must_be_exactly_a_text(qtbot, align, got):
    with pytest.raises(TypeError) as info:
        Belmast(align=align)
    assert str(info.value) == f"Argument 'align' has incorrect type (expected str, got {got})"


def test_title_forms(qtbot):
    state = State("Saved")
    header = Belmast(title=state)
    qtbot.addWidget(header)
    assert parts(header)[0].text() == "Saved"
    header = Belmast(title=lambda: "Hi")
    qtbot.addWidget(header)
    assert parts(header)[0].text() == "Hi"


def test_close_icon_is_in_the_resources(qtbot):
    from qtpy.QtCore import QFile

    assert QFile.exists(":/round/resource_velkin/round/close.svg")
    header = Belmast()
    qtbot.addWidget(header)
    assert not parts(header)[-1].icon().isNull()


def test_without_hide_dialog_the_close_button_hides_its_window(qtbot):
    plain = QDialog()
    qtbot.addWidget(plain)
    header = Belmast(plain)
    plain.show()
    parts(header)[-1].click()
    assert not plain.isVisible()
    lone = Belmast()
    qtbot.addWidget(lone)
    lone.show()
    parts(lone)[-1].click()
    assert not lone.isVisible()


@pytest.mark.parametrize("align", ["right", "left"])
def test_hide_dialog_is_read_once_and_never_called(qtbot, align):
    reads = []

    class Counting(QDialog):
        @property
        def hide_dialog(self):
            reads.append(1)
            return lambda *args: reads.append("called")

    dialog = Counting()
    qtbot.addWidget(dialog)
    Belmast(dialog, align=align)
    assert reads == [1]


def test_an_unknown_named_option_is_refused(qtbot):
    dialog = Dialog()
    qtbot.addWidget(dialog)
    with pytest.raises(TypeError, match="unexpected keyword argument 'cuont'"):
        Belmast(dialog, cuont=5)
    assert dialog.findChildren(Belmast) == []


values = st.one_of(st.none(), st.integers(-2, 3), st.text(max_size=4), st.sampled_from(["left", "right", "\udc80"]),
                   st.builds(Text, st.sampled_from(["left", "x"])))


@settings(max_examples=50, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])
@given(values, st.booleans(), values, st.sampled_from([None, Dialog, QDialog]))
def test_random_arguments_raise_or_build(qtbot, title, title_as_state, align, parent_kind):
    parent = parent_kind() if parent_kind else None
    if parent is not None:
        qtbot.addWidget(parent)
    title = State(title) if title_as_state else title
    try:
        header = Belmast(parent, title, align)
    except TypeError:
        assert type(align) is not str
        return
    assert type(align) is str
    if parent is None:
        qtbot.addWidget(header)
    header.show()
    parts(header)[0 if align == "left" else -1].click()
    if title_as_state:
        title.set_value("changed")
    header.grab()


@pytest.fixture
def shown_dialog(qtbot):
    """A dialog laid out as the README's: header, body text in a content widget, action row; shown and active."""
    dialog = Dialog()
    qtbot.addWidget(dialog)
    layout = QVBoxLayout(dialog)
    header, body = Belmast(dialog, title="Delete file?"), QLabel("The file will be moved to the bin.")
    content = QWidget()
    QVBoxLayout(content).addWidget(body)
    row = Dovrin(children=[Button(text="Cancel"), Button(text="Delete", variant="contained", color="error")])
    for part in (header, content, row):
        layout.addWidget(part)
    with qtbot.waitExposed(dialog):
        dialog.show()
    with qtbot.waitActive(dialog):
        dialog.activateWindow()
    return dialog, header, body, row


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_keyboard_focus_rings_the_close_button(qtbot, shown_dialog, contrast, mode, keyboard_mark):
    useTheme().set_mode(mode)
    dialog, header, _, row = shown_dialog
    close = parts(header)[-1]
    at_rest, hint = close.grab().toImage(), close.sizeHint()
    row._widget_references[-1].setFocus()
    qtbot.keyClick(QApplication.focusWidget(), Qt.Key.Key_Tab)  # round the window's chain, to the header
    assert close.hasFocus()
    focused = close.grab().toImage()
    palette = useTheme().palette
    for x, y in [(close.width() // 2, 1), (1, close.height() // 2)]:
        edge = focused.pixelColor(x, y)
        assert edge == QColor(palette.primary.main) and contrast(edge, QColor(palette.background.paper)) >= 3
    assert focused.pixelColor(0, 0) == at_rest.pixelColor(0, 0) and close.sizeHint() == hint
    qtbot.mouseClick(row._widget_references[0], Qt.MouseButton.LeftButton)
    close.setFocus()
    assert (close.grab().toImage() == at_rest) is not keyboard_mark(close)


def test_tab_goes_round_the_dialog_in_reading_order(qtbot, shown_dialog):
    dialog, header, _, row = shown_dialog
    close = parts(header)[-1]
    cancel, delete = row._widget_references
    close.setFocus()
    visited = [close]
    for _ in range(3):
        qtbot.keyClick(QApplication.focusWidget(), Qt.Key.Key_Tab)
        visited.append(QApplication.focusWidget())
    assert visited == [close, cancel, delete, close]
    qtbot.keyClick(close, Qt.Key.Key_Tab, Qt.KeyboardModifier.ShiftModifier)
    assert QApplication.focusWidget() is delete


@pytest.mark.parametrize("mode", ["light", "dark"])
def test_the_close_disc_shows_only_under_the_pointer_and_pressed(qtbot, shown_dialog, mode):
    useTheme().set_mode(mode)
    dialog, header, _, _ = shown_dialog
    close = parts(header)[-1]
    spot = close.mapTo(dialog, QPoint(5, close.height() // 2))  # inside the disc, beside the icon

    def colour():
        return dialog.grab().toImage().pixelColor(spot)

    paper = QColor(useTheme().palette.background.paper)
    QApplication.processEvents()  # the dialog takes the application palette of the mode
    assert colour() == dialog.grab().toImage().pixelColor(close.mapTo(dialog, QPoint(-2, 0))) == paper
    qtbot.mouseMove(dialog, QPoint(1, 1))
    qtbot.mouseMove(close, QPoint(18, 18))
    hover = colour()
    qtbot.mousePress(close, Qt.MouseButton.LeftButton, pos=QPoint(18, 18))
    pressed = colour()
    qtbot.mouseRelease(close, Qt.MouseButton.LeftButton, pos=QPoint(18, 18))
    assert len({paper.name(), hover.name(), pressed.name()}) == 3


def test_the_title_lines_up_with_the_content_and_the_close_button_with_the_actions(shown_dialog):
    dialog, header, body, row = shown_dialog
    title, close = parts(header)[0], parts(header)[-1]

    def left(widget):
        return widget.mapTo(dialog, QPoint(0, 0)).x()

    def right(widget):
        return widget.mapTo(dialog, QPoint(widget.width(), 0)).x()

    assert left(title) == left(body)
    assert abs(right(close) - right(row._widget_references[-1])) <= 1
