import pytest

from velkin.material.py_iconify import PyIconify
from velkin.material.tabs import Tab, Tabs


class Page(Tab):
    """A Tab that writes each build of itself into a shared log."""

    log = None

    def _init_ui(self):
        if self.log is not None:
            self.log.append(("init", self._key))
        super()._init_ui()


@pytest.fixture
def log():
    """What happened, in order: page builds ("init", key) and onChange calls ("change", key)."""
    entries = []
    Page.log = entries
    yield entries
    Page.log = None


@pytest.fixture
def tabs(qtbot):
    """Builds a Tabs owned by the test."""

    def make(*args, **props):
        widget = Tabs(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


@pytest.fixture
def icon(qapp):
    return PyIconify(key="check")


def page(key, label="", icon=None, position="top"):
    return Page(label=label, icon=icon, iconPosition=position, key=key)


def texts(widget):
    return [widget.tabText(i) for i in range(widget.count())]


def keys(widget):
    return [widget.widget(i)._key for i in range(widget.count())]
