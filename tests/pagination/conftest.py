import pytest

from velkin.material.pagination.ostrikel import Pagination


@pytest.fixture
def bar(qtbot):
    """Builds a Pagination owned by the test."""

    def make(*args, **props):
        widget = Pagination(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make
