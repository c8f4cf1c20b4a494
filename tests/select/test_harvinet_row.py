"""The hosted row beside the text: natural widths, the text and cursor after the row, room asked of the layout."""
import pytest
from qtpy.QtCore import QCoreApplication, QPoint
from qtpy.QtWidgets import QWidget

from velkin.material.chip import Chip
from velkin.material.select.harvinet import Harvinet
from velkin.material.spacer import HSpacer

SEVEN = ["Qt", "C++", "Python", "Rust", "Go", "Java", "Kotlin"]


def hosted(w):
    layout = w.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def chips_of(w):
    return [c for c in hosted(w) if isinstance(c, Chip)]


def row_end(w):
    return max(c.geometry().right() + 1 for c in chips_of(w))


def cursor_left(w):
    return w.viewport().mapTo(w, w.cursorRect().topLeft()).x()


def settle_layouts(qtbot):
    for _ in range(3):
        QCoreApplication.processEvents()
    qtbot.wait(1)


@pytest.mark.parametrize("labels, spacer", [(["Qt", "C++"], True), (["Python"], False), (SEVEN, False)],
                         ids=["README example", "lone chip", "seven chips"])
def test_each_widget_keeps_its_natural_width_and_the_text_follows_the_row(qtbot, window, labels, spacer):
    w = Harvinet(children=[Chip(label, onDelete=print) for label in labels] + ([HSpacer()] if spacer else []))
    window(w, width=320)
    qtbot.keyClicks(w, "Python")
    assert w.toPlainText() == "Python"
    assert [c.width() for c in chips_of(w)] == [c.sizeHint().width() for c in chips_of(w)]
    # The typed text and its cursor start after the last chip, inside the input.
    assert w.viewport().geometry().left() >= row_end(w)
    assert row_end(w) < cursor_left(w) < w.width()
    # The row asks its layout for room: seven chips make the window grow rather than squeeze them.
    assert w.width() >= w.minimumSizeHint().width() > row_end(w)


def test_the_text_is_drawn_beside_the_row_not_under_it(qtbot, window, make_input):
    w = make_input(children=[Chip("Qt"), Chip("C++"), HSpacer()])
    window(w, width=320)
    blank = w.grab().toImage()
    qtbot.keyClicks(w, "WWWW")
    typed = w.grab().toImage()
    changed = [x for x in range(w.width()) for y in range(w.height()) if typed.pixel(x, y) != blank.pixel(x, y)]
    # Only the text and the cursor changed, and all of it lies to the right of the chips.
    assert changed and min(changed) >= row_end(w)


def test_the_row_follows_its_widgets_and_the_inputs_size(qtbot, window):
    w = Harvinet(children=[Chip("Qt"), Chip("C++")])
    window(w, width=320)
    first = chips_of(w)[0]
    first._lbl_content.setText("A much longer label")
    settle_layouts(qtbot)
    assert [c.width() for c in chips_of(w)] == [c.sizeHint().width() for c in chips_of(w)]
    assert w.viewport().geometry().left() >= row_end(w)
    w.window().resize(900, w.window().height())
    settle_layouts(qtbot)
    assert w.width() > 800
    assert [c.width() for c in chips_of(w)] == [c.sizeHint().width() for c in chips_of(w)]
    assert w.viewport().geometry().left() >= row_end(w)


def test_a_fixed_width_input_keeps_room_for_the_text(qtbot, window):
    # Too narrow for its row: the text keeps its room at the right end and the row takes the rest.
    w = Harvinet(children=[Chip(label, onDelete=print) for label in SEVEN])
    w.setFixedWidth(200)
    window(w)
    qtbot.keyClicks(w, "Py")
    viewport = w.viewport().geometry()
    assert viewport.width() >= 6 * w.fontMetrics().averageCharWidth()
    assert viewport.right() < w.width() and all(c.geometry().right() < viewport.left() for c in chips_of(w))
    assert viewport.left() < cursor_left(w) < viewport.right()


def test_an_input_without_a_row_is_left_as_qt_makes_it(make_input):
    plain = make_input()
    empty = make_input(children=[])
    for w in (plain, empty):
        assert w.viewportMargins().left() == 0
    assert empty.minimumSizeHint() == plain.minimumSizeHint()
    assert empty.sizeHint() == plain.sizeHint()


@pytest.mark.parametrize("turned", ["built", "live"])
def test_right_to_left_the_row_starts_at_the_right_and_the_text_beside_it(qtbot, window, turned):
    from qtpy.QtCore import Qt

    def row_start(w):
        return min(c.geometry().left() for c in chips_of(w))

    w = Harvinet(children=[Chip("Qt", onDelete=print), Chip("C++", onDelete=print)])
    if turned == "built":
        w.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
    window(w, width=320)
    if turned == "live":
        w.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
        settle_layouts(qtbot)
    first, second = chips_of(w)
    assert w.contentsRect().right() - first.geometry().right() <= 1  # the first chip at the right edge
    assert second.geometry().right() < first.geometry().left()
    assert w.viewport().geometry().right() < row_start(w)  # the text area ends where the row begins
    assert [c.width() for c in (first, second)] == [c.sizeHint().width() for c in (first, second)]
