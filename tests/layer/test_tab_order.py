"""Chaining Tab order: Tab meets the given widgets in the order given, wherever Qt had put them."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QHBoxLayout, QLabel, QPushButton, QWidget


def tab_round(qtbot, start, count):
    """The widgets Tab reaches from `start`, `count` presses."""
    seen = []
    for _ in range(count):
        qtbot.keyClick(QWidget.focusWidget(start.window()), Qt.Key.Key_Tab)
        seen.append(start.window().focusWidget())
    return seen


def test_tab_follows_the_given_order_and_passes_over_what_takes_no_focus(qtbot, probe):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QHBoxLayout(window)
    before, after = QPushButton("before"), QPushButton("after")
    # Children made last-first: Qt chains them in that order.
    c, label, b, a = QPushButton("c"), QLabel("-"), QPushButton("b"), QPushButton("a")
    clicked_only = QPushButton("click")
    clicked_only.setFocusPolicy(Qt.FocusPolicy.ClickFocus)
    layout.addWidget(before)
    for widget in (c, label, clicked_only, b, a):
        widget.setParent(window)
    layout.addWidget(after)
    other_window = QPushButton("elsewhere")
    qtbot.addWidget(other_window)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()

    probe.chain_tab_order([a, label, clicked_only, other_window, b, c])
    before.setFocus()
    assert tab_round(qtbot, before, 4) == [a, b, c, after]


def test_a_row_chained_before_it_is_placed_keeps_its_order_in_the_window(qtbot, probe):
    row = QWidget()
    layout = QHBoxLayout(row)
    first = QPushButton("no focus")  # becomes a child first and takes no Tab focus
    first.setFocusPolicy(Qt.FocusPolicy.NoFocus)
    layout.addWidget(first)
    a, b, c = QPushButton("a"), QPushButton("b"), QPushButton("c")
    for widget in (a, b, c):
        layout.addWidget(widget)
    probe.chain_tab_order([c, b, a])
    assert row.focusPolicy() == Qt.FocusPolicy.NoFocus

    window = QWidget()
    qtbot.addWidget(window)
    outer = QHBoxLayout(window)
    before, after = QPushButton("before"), QPushButton("after")
    for widget in (before, row, after):
        outer.addWidget(widget)
    with qtbot.waitExposed(window):
        window.show()
    window.activateWindow()
    before.setFocus()
    assert tab_round(qtbot, before, 4) == [c, b, a, after]


def test_an_empty_or_single_list_changes_nothing(qtbot, probe):
    window = QWidget()
    qtbot.addWidget(window)
    first, second = QPushButton("1", window), QPushButton("2", window)
    probe.chain_tab_order([])
    probe.chain_tab_order([second])
    assert first.nextInFocusChain() is second
