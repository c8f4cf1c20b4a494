"""Page items keep the room they need: never squeezed below their size hint, so a window makes room for the bar."""
import pytest
from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination


def squeezed(bar):
    """The items narrower than their size hint, by text."""
    return [item.text() for item in bar.page_buttons if item.width() < item.sizeHint().width()]


@pytest.mark.parametrize("size", ["small", "medium", "large"])
def test_a_window_grows_to_hold_the_bar_when_paging_adds_items(qtbot, size):
    page = State(1)
    bar = Pagination(count=20, page=page, onChange=lambda _, p: page.set_value(p), showFirstButton=True, size=size)
    qtbot.addWidget(bar)
    with qtbot.waitExposed(bar):
        bar.show()
    width = bar.width()
    bar.go_to_page(4)  # more items than at page 1, in a window that keeps its size unless made to grow
    qtbot.waitUntil(lambda: bar.width() > width)
    assert squeezed(bar) == [] and bar.width() >= bar.sizeHint().width()
    assert [item.text() for item in bar.page_buttons][-1] == "20"


@pytest.mark.parametrize("props", [
    dict(count=20, page=10, siblingCount=3),
    dict(count=200, page=150, variant="outlined", size="large"),
    dict(count=12, renderItem=lambda params: QPushButton(f"Page {params['text']}")),
    dict(count=12, sx={"QPushButton": {"padding": "0px 30px"}}),  # the bar's own sheet widens its items
])
def test_at_the_bars_minimum_size_no_item_is_squeezed(qtbot, props):
    window = QWidget()
    qtbot.addWidget(window)
    bar = Pagination(**props)
    QHBoxLayout(window).addWidget(bar)
    with qtbot.waitExposed(window):
        window.show()
    window.resize(1, 1)  # the smallest the window may be
    qtbot.waitUntil(lambda: bar.width() == bar.minimumSizeHint().width())
    assert squeezed(bar) == []
    assert bar.minimumSizeHint().width() == bar.sizeHint().width()
