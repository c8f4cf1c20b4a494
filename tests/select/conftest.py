import pytest

from velkin.material.select import harvinet
from velkin.material.select.harvinet import Harvinet


@pytest.fixture
def make_input(qtbot):
    """Builds a Harvinet owned by the test."""

    def make(*args, **options):
        widget = Harvinet(*args, **options)
        qtbot.addWidget(widget)
        return widget

    return make


@pytest.fixture
def fresh_cache():
    Harvinet._get_stylesheet.cache_clear()
    yield
    Harvinet._get_stylesheet.cache_clear()


@pytest.fixture
def qss_calls(monkeypatch, fresh_cache):
    """Records each style map the module hands to get_qss_style."""
    calls = []
    real = harvinet.get_qss_style

    def counting(style, *args, **kwargs):
        calls.append(style)
        return real(style, *args, **kwargs)

    monkeypatch.setattr(harvinet, "get_qss_style", counting)
    return calls


@pytest.fixture
def window(qtbot):
    """A shown, active window of "before", the given widgets and "after" in a column; focus on "before"."""
    from qtpy.QtWidgets import QPushButton, QVBoxLayout, QWidget

    kept = []

    def make(*widgets, width=None):
        window = QWidget()
        kept.append(window)
        layout = QVBoxLayout(window)
        before, after = QPushButton("before"), QPushButton("after")
        for w in (before, *widgets, after):
            layout.addWidget(w)
        qtbot.addWidget(window)
        if width is not None:
            window.resize(width, 10)
        with qtbot.waitExposed(window):
            window.show()
        window.activateWindow()
        qtbot.waitUntil(window.isActiveWindow)
        before.setFocus()
        return before, after

    yield make
    for window in kept:
        window.deleteLater()
