import pytest

from velkin.material.stacked.stacked import Stacked


@pytest.fixture
def stacked(qtbot):
    def make(*args, **props):
        widget = Stacked(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make
