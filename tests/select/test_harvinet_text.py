"""The text callback, the placeholder and the event hooks."""
import pytest
from qtpy.QtCore import QEvent, QPointF, Qt
from qtpy.QtGui import QEnterEvent, QFocusEvent, QMouseEvent
from qtpy.QtWidgets import QApplication, QPlainTextEdit

from velkin.material.select import harvinet
from velkin.material.styles import useTheme
from velkin.material.widget_base import PyWidgetBase


def test_on_change_gets_the_whole_text(make_input, qtbot):
    got = []
    w = make_input(onChange=got.append)
    w.setPlainText("ab")
    with qtbot.waitExposed(w):
        w.show()
    w.moveCursor(w.textCursor().MoveOperation.End)
    qtbot.keyClicks(w, "c")
    w.clear()
    assert got == ["ab", "abc", ""]


def test_replaced_callback_is_the_one_called(make_input):
    first, second = [], []
    w = make_input(onChange=first.append)
    w._onChange = second.append
    w.setPlainText("x")
    assert (first, second) == ([], ["x"])


def test_without_on_change_nothing_is_ever_called(make_input):
    got = []
    w = make_input()
    w._onChange = got.append
    w.setPlainText("x")
    assert got == []


def test_callback_result_is_ignored_and_errors_are_not_caught(make_input, qtbot):
    w = make_input(onChange=lambda text: 1 / 0)
    with qtbot.captureExceptions() as raised:
        w.setPlainText("x")
    assert [type(e[1]) for e in raised] == [ZeroDivisionError]
    assert w.toPlainText() == "x"


def test_placeholder_is_cleared_for_good_at_first_focus(make_input):
    w = make_input()
    w.setPlaceholderText("Add a tag")
    w.focusOutEvent(QFocusEvent(QEvent.Type.FocusOut))
    assert w.placeholderText() == "Add a tag"
    w.focusInEvent(QFocusEvent(QEvent.Type.FocusIn))
    assert w.placeholderText() == ""
    w.focusOutEvent(QFocusEvent(QEvent.Type.FocusOut))
    assert w.placeholderText() == ""


def mouse(kind):
    return QMouseEvent(kind, QPointF(3, 3), QPointF(3, 3), Qt.MouseButton.LeftButton, Qt.MouseButton.LeftButton,
                       Qt.KeyboardModifier.NoModifier)


# A fresh event for each handler of the input.
EVENTS = {
    "enterEvent": lambda: QEnterEvent(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1)),
    "leaveEvent": lambda: QEvent(QEvent.Type.Leave),
    "mousePressEvent": lambda: mouse(QEvent.Type.MouseButtonPress),
    "mouseReleaseEvent": lambda: mouse(QEvent.Type.MouseButtonRelease),
    "focusInEvent": lambda: QFocusEvent(QEvent.Type.FocusIn),
    "focusOutEvent": lambda: QFocusEvent(QEvent.Type.FocusOut),
}


@pytest.mark.parametrize(
    "handler, hooked",
    [("enterEvent", True), ("leaveEvent", True), ("mousePressEvent", True), ("mouseReleaseEvent", True),
     ("focusInEvent", True), ("focusOutEvent", False)],
)
def test_hook_runs_before_the_qt_handler(make_input, monkeypatch, handler, hooked):
    order = []
    w = make_input()
    e = EVENTS[handler]()
    if hooked:
        monkeypatch.setattr(PyWidgetBase, handler, lambda self, ev: order.append(("hook", self, ev)))
    monkeypatch.setattr(QPlainTextEdit, handler, lambda self, ev: order.append(("qt", self, ev)))
    assert getattr(w, handler)(e) is None
    assert order == ([("hook", w, e)] if hooked else []) + [("qt", w, e)]


def fail(*args):
    raise RuntimeError("step failed")


@pytest.mark.parametrize(
    "handler, to_viewport",
    [("enterEvent", False), ("leaveEvent", False), ("mousePressEvent", True), ("mouseReleaseEvent", True),
     ("focusInEvent", False)],
)
def test_a_failing_hook_is_reported_and_qt_s_handler_still_runs(make_input, qtbot, monkeypatch, handler,
                                                                 to_viewport):
    w = make_input()
    ran = []
    monkeypatch.setattr(PyWidgetBase, handler, fail)
    monkeypatch.setattr(QPlainTextEdit, handler, lambda self, ev: ran.append(ev.type()))
    for _ in range(3):
        with qtbot.capture_exceptions() as caught:
            QApplication.sendEvent(w.viewport() if to_viewport else w, EVENTS[handler]())
        assert [(kind, str(value)) for kind, value, _ in caught] == [(RuntimeError, "step failed")]
    assert len(ran) == 3


def test_a_failing_restyle_on_show_is_reported_and_the_input_shows(make_input, qtbot, monkeypatch):
    w = make_input()
    useTheme().toggle_mode()  # hidden: the restyle waits for the next show
    monkeypatch.setattr(harvinet, "QTimer", type("BrokenTimer", (), {"singleShot": staticmethod(fail)}))
    shown = []
    monkeypatch.setattr(QPlainTextEdit, "showEvent", lambda self, ev: shown.append(ev.type()))
    with qtbot.capture_exceptions() as caught:
        w.show()
    assert [(kind, str(value)) for kind, value, _ in caught] == [(RuntimeError, "step failed")]
    assert shown == [QEvent.Type.Show] and w.isVisible()
