"""A restyle that changes the bar's own rules only leaves the items as measured; one that changes what may style
the items (sx, classes) measures them again."""
from qtpy.QtWidgets import QHBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.pagination.ostrikel import Pagination
from velkin.material.styles import useTheme


def squeezed(bar):
    return [item.text() for item in bar.page_buttons if item.width() < item.sizeHint().width()]


def test_items_widened_by_a_later_sx_are_not_squeezed_after_a_theme_change(qtbot):
    sx = State(None)
    window = QWidget()
    qtbot.addWidget(window)
    bar = Pagination(count=12, sx=sx)
    QHBoxLayout(window).addWidget(bar)
    with qtbot.waitExposed(window):
        window.show()
    narrow = bar.page_buttons[0].minimumWidth()
    sx.set_value({"QPushButton": {"min-width": "80px"}})
    assert bar.page_buttons[0].minimumWidth() > narrow
    theme = useTheme()
    theme.toggle_mode()
    try:
        window.resize(1, 1)
        qtbot.waitUntil(lambda: bar.width() == bar.minimumSizeHint().width())
        assert squeezed(bar) == []
    finally:
        theme.toggle_mode()
