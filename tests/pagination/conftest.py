import pytest

from velkin.material.button import Button
from velkin.material.pagination.ostrikel import Pagination


@pytest.fixture
def bar(qtbot):
    """Builds a Pagination owned by the test."""

    def make(*args, **props):
        widget = Pagination(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return make


def labels(widget):
    """The page window as the bar shows it: numbers as ints, markers as "..."."""
    return [int(item.text()) if item.text().isdigit() else item.text() for item in widget.page_buttons]


def selected(widget):
    return [int(item.text()) for item in widget.page_buttons if isinstance(item, Button) and item.is_selected()]


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]
