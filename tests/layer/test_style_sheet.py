"""A restyle sets a widget's style text only when it differs from the text the widget holds."""
import pytest
from qtpy.QtWidgets import QWidget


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
