"""By keyboard: Tab goes along the trail's items as it reads and leaves it; separators never take the focus."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QHBoxLayout, QPushButton, QWidget

from velkin.material.breadcrumbs import Breadcrumbs


def focus_walk(qtbot, window, key, count):
    seen = []
    for _ in range(count):
        qtbot.keyClick(window.focusWidget(), key)
        seen.append(window.focusWidget())
    return seen


@pytest.mark.parametrize("separator", ["/", ">"])
def test_tab_follows_the_items_even_when_they_were_made_in_another_order(qtbot, separator):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    before = QPushButton("before", window)
    # Made last-first inside the window, so its focus chain holds them reversed.
    c, b, a = (QPushButton(t, window) for t in "cba")
    trail = Breadcrumbs(children=[a, b, c], separator=separator, parent=window)
    after = QPushButton("after", window)
    for widget in (before, trail, after):
        layout.addWidget(widget)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    before.setFocus()
    assert focus_walk(qtbot, window, Qt.Key.Key_Tab, 4) == [a, b, c, after]
    assert focus_walk(qtbot, window, Qt.Key.Key_Backtab, 4) == [c, b, a, before]
