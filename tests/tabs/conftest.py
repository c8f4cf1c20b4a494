import pytest

from velkin.material.py_iconify import PyIconify
from velkin.material.tabs import Tabs

from tabs_helpers import Page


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
