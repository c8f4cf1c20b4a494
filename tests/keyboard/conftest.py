import pytest
from qtpy.QtCore import QPoint, QRect, Qt
from qtpy.QtWidgets import QApplication, QFileDialog, QWidget

from app_window import AppWindow


@pytest.fixture
def file_dialog(monkeypatch):
    """Qt's file dialogs, answered at once: each question is kept in the list returned, and answered with
    "/pictures/a.png"."""
    asked = []

    def one(*args, **kwargs):
        asked.append("one")
        return "/pictures/a.png", ""

    def several(*args, **kwargs):
        asked.append("several")
        return ["/pictures/a.png"], ""

    monkeypatch.setattr(QFileDialog, "getOpenFileName", staticmethod(one))
    monkeypatch.setattr(QFileDialog, "getOpenFileNames", staticmethod(several))
    return asked


@pytest.fixture
def app(qtbot, settle, file_dialog):
    """The application window, shown, active and laid out, with the focus nowhere yet."""
    window = AppWindow()
    qtbot.addWidget(window)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    qtbot.waitUntil(window.isActiveWindow)
    settle()
    return window


def tab_stops(window):
    """Every widget of `window` that Tab can stop on now."""
    return [w for w in window.findChildren(QWidget)
            if w.isVisible() and w.isEnabled() and w.focusPolicy() & Qt.FocusPolicy.TabFocus
            and w.focusProxy() is None and not w.isWindow()]


def reading_order(window, widgets):
    """`widgets` as the eye reads them: line by line from the top, each line left to right. Widgets whose
    extents overlap vertically stand on one line; a widget that holds others comes right after them."""
    rects = {w: QRect(w.mapTo(window, QPoint(0, 0)), w.size()) for w in widgets}
    holds = {w: [v for v in widgets if v is not w and rects[w].contains(rects[v])] for w in widgets}
    held = {v for inner in holds.values() for v in inner}

    def lines(group):
        out = []
        for w in sorted(group, key=lambda w: rects[w].top()):
            if out and rects[w].top() <= max(rects[v].bottom() for v in out[-1]):
                out[-1].append(w)
            else:
                out.append([w])
        for line in out:
            for w in sorted(line, key=lambda w: rects[w].left()):
                yield from lines([v for v in holds[w] if not any(v in holds[u] for u in holds[w])])
                yield w

    return list(lines([w for w in widgets if w not in held]))


def press(qtbot, key, modifier=Qt.KeyboardModifier.NoModifier):
    """Presses `key` on the focus widget, as a user at the keyboard would; gives the focus widget after."""
    qtbot.keyClick(QApplication.focusWidget(), key, modifier)
    return QApplication.focusWidget()
