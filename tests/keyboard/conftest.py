import pytest
from qtpy.QtWidgets import QFileDialog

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
