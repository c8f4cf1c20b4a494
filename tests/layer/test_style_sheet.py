"""A restyle sets a widget's style text only when it differs from the text the widget holds."""
import pytest
from qtpy.QtWidgets import QLabel, QWidget


class Counted(QWidget):
    """Records the texts it is given and the repaints it is asked for."""

    def __init__(self):
        super().__init__()
        self.texts, self.repaints = [], 0

    def setStyleSheet(self, text):
        self.texts.append(text)
        super().setStyleSheet(text)

    def update(self, *args):
        self.repaints += 1
        super().update(*args)


@pytest.fixture
def widget(qapp):
    w = Counted()
    yield w
    w.deleteLater()


@pytest.mark.parametrize("repaint", [False, True])
def test_an_equal_text_is_kept_and_repainted_when_asked(probe, widget, repaint):
    assert probe.set_style_sheet(widget, "QWidget { color: red; }", repaint) is True
    assert probe.set_style_sheet(widget, "QWidget { color: red; }", repaint) is False
    assert widget.texts == ["QWidget { color: red; }"]
    assert widget.repaints == (1 if repaint else 0)


def test_the_text_the_widget_holds_is_compared_not_the_last_one_given(probe, widget):
    probe.set_style_sheet(widget, "a { color: red; }")
    QWidget.setStyleSheet(widget, "a { color: blue; }")  # behind the restyle's back
    assert probe.set_style_sheet(widget, "a { color: red; }") is True
    assert widget.styleSheet() == "a { color: red; }"
    assert probe.set_style_sheet(widget, "") is True
    assert probe.set_style_sheet(widget, "") is False
    assert widget.texts == ["a { color: red; }", "a { color: red; }", ""]


def test_a_str_subclass_is_always_set(probe, widget):
    class Text(str):
        def __eq__(self, other):
            return False

        __hash__ = str.__hash__

    probe.set_style_sheet(widget, "x {}")
    assert probe.set_style_sheet(widget, Text("x {}")) is True
    assert [str.__str__(t) for t in widget.texts] == ["x {}", "x {}"]


def test_a_failing_setter_is_the_callers_error(probe, widget, monkeypatch):
    def refuse(text):
        raise RuntimeError("no")

    monkeypatch.setattr(widget, "setStyleSheet", refuse)
    with pytest.raises(RuntimeError, match="no"):
        probe.set_style_sheet(widget, "x {}")


def test_values_are_kept_while_the_theme_hands_out_the_same_entry(probe):
    made = []

    def make(value):
        return lambda: made.append(value) or value

    entry, other = {"color": "red"}, {"color": "red"}
    assert probe.entry_cached(entry, "a", make(1)) == 1
    assert probe.entry_cached(entry, "a", make(2)) == 1
    assert probe.entry_cached(entry, "b", make(3)) == 3
    assert probe.entry_cached(other, "a", make(4)) == 4  # an equal but new entry is worked out again
    assert probe.entry_cached(entry, "a", make(5)) == 5  # and the old one's values are gone
    assert made == [1, 3, 4, 5]


def test_an_entry_replaced_while_its_value_is_worked_out_keeps_nothing(probe):
    first, second = object(), object()
    # The value's maker restyles from another entry before it returns.
    assert probe.entry_cached(first, "k", lambda: probe.entry_cached(second, "k", lambda: "inner") and "outer") == "outer"
    assert probe.entry_cached(second, "k", lambda: "again") == "inner"
    assert probe.entry_cached(first, "k", lambda: "fresh") == "fresh"


def test_a_failing_maker_keeps_nothing(probe):
    entry = object()
    with pytest.raises(KeyError):
        probe.entry_cached(entry, "k", lambda: {}["missing"])
    assert probe.entry_cached(entry, "k", lambda: "made") == "made"


def test_an_entrys_declarations_are_written_once_unless_the_entry_was_given(probe):
    written = []

    def get_qss_style(style):
        written.append(dict(style))
        return "; ".join(f"{k}: {v}" for k, v in style.items())

    entry = {"color": "red"}
    assert probe.entry_declarations(entry, get_qss_style) == "color: red"
    entry["color"] = "blue"  # the theme never changes an entry it handed out; a given map may
    assert probe.entry_declarations(entry, get_qss_style) == "color: red"
    assert probe.entry_declarations(entry, get_qss_style, True) == "color: blue"
    assert probe.entry_declarations({"color": "green"}, get_qss_style) == "color: green"
    assert len(written) == 3


@pytest.mark.parametrize("helper", ["layer", "stand-in"])
@pytest.mark.parametrize("child_added", ["before", "between"])
def test_a_widget_never_shown_is_shown_with_its_last_text(probe, qtbot, helper, child_added):
    from qtpy.QtGui import QColor
    from qtpy.QtWidgets import QHBoxLayout, QPushButton

    from velkin.material.styles.style_text import set_style_text

    set_text = probe.set_style_sheet if helper == "layer" else set_style_text
    row = QWidget()
    qtbot.addWidget(row)
    row.setObjectName("row")
    layout = QHBoxLayout(row)
    # Qt reads the row's text while giving a child its style, whenever the child comes.
    if child_added == "before":
        layout.addWidget(QPushButton("OK"))
    set_text(row, "#row { background-color: #ffffff; }")
    if child_added == "between":
        layout.addWidget(QPushButton("OK"))
    set_text(row, "#row { background-color: #1e1e1e; }")
    row.resize(120, 60)
    with qtbot.waitExposed(row):
        row.show()
    assert QColor(row.grab().toImage().pixel(2, 2)).name() == "#1e1e1e"


class Changes:
    """What Qt's style-sheet style fixes when it polishes a text, changed for the whole application, and how the
    child shows it."""

    @staticmethod
    def palette():
        from qtpy.QtGui import QColor, QPalette
        from qtpy.QtWidgets import QApplication

        before = QApplication.palette()
        changed = QPalette(before)
        changed.setColor(QPalette.ColorRole.Base, QColor("#123456"))
        QApplication.setPalette(changed)
        return lambda: QApplication.setPalette(before)

    @staticmethod
    def direction():
        from qtpy.QtCore import Qt
        from qtpy.QtWidgets import QApplication

        QApplication.setLayoutDirection(Qt.LayoutDirection.RightToLeft)
        return lambda: QApplication.setLayoutDirection(Qt.LayoutDirection.LeftToRight)


def shown_as(widget, change):
    """What the child shows of the change: its base colour, or the side its padding is laid on."""
    if change == "palette":
        return widget.palette().base().color().name()
    margins = widget.contentsMargins()
    return margins.left(), margins.right()


@pytest.mark.parametrize("change, changed", [("palette", "#123456"), ("direction", (0, 8))])
@pytest.mark.parametrize("how", ["kept text", "refresh"])
def test_a_text_is_polished_again_once_for_a_new_palette_or_direction(probe, qtbot, how, change, changed):
    from qtpy.QtGui import QColor
    from qtpy.QtWidgets import QVBoxLayout

    class CountedLabel(QLabel):
        def setStyleSheet(self, text):
            texts.append(text)
            super().setStyleSheet(text)

    texts = []
    text = "QLabel { color: red; padding-left: 8px; }"
    window = QWidget()
    qtbot.addWidget(window)
    child = CountedLabel("label")
    QVBoxLayout(window).addWidget(child)
    if how == "kept text":
        again = lambda: probe.set_style_sheet(child, text, refresh=True)  # noqa: E731
    else:
        again = lambda: probe.refresh_style_sheet(child)  # noqa: E731
    probe.set_style_sheet(child, text, refresh=True)
    with qtbot.waitExposed(window):
        window.show()
    undo = getattr(Changes, change)()
    try:
        assert shown_as(child, change) != changed  # Qt keeps what it fixed at the last polish
        probe.set_style_sheet(child, text)
        assert shown_as(child, change) != changed  # only a widget that asks is polished again
        assert (again() is False) == (how == "kept text")
        assert shown_as(child, change) == changed
        assert child.palette().text().color() == QColor("red")
        kept = child.palette().cacheKey()
        assert again() is False
        assert child.palette().cacheKey() == kept  # polished again only when something changed
        assert texts == [text]
    finally:
        undo()
