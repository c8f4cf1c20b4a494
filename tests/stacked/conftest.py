import pytest
from qtpy.QtWidgets import QLabel

from velkin.material.stacked.stacked import Stacked


@pytest.fixture
def stacked(qtbot):
    def make(*args, **props):
        widget = Stacked(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


def page(text, name=None):
    label = QLabel(text)
    if name is not None:
        label._name = name
    return label
