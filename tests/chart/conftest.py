import pytest

from velkin.material.chart.fenlow import Fenlow
from velkin.material.chart.quandel import ChartPolarArea


@pytest.fixture
def bars(qtbot):
    """Builds a Fenlow owned by the test."""

    def make(*args, **kwargs):
        widget = Fenlow(*args, **kwargs)
        qtbot.addWidget(widget)
        return widget

    return make


@pytest.fixture
def polar(qtbot):
    """Builds a ChartPolarArea owned by the test."""

    def make(*args, **kwargs):
        widget = ChartPolarArea(*args, **kwargs)
        qtbot.addWidget(widget)
        return widget

    return make
