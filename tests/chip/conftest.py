import pytest

from velkin.material.chip.chip import Chip


@pytest.fixture
def chip(qtbot):
    """Builds a Chip owned by the test."""

    def make(*args, **props):
        widget = Chip(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make
