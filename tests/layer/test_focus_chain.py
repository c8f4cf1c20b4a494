"""A row that replaces its widgets chains them back where it stands: Tab visits them in row order, then leaves."""
import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QHBoxLayout, QLabel, QLineEdit, QPushButton, QVBoxLayout, QWidget


def tab_order(start, length):
    """The first `length` widgets Tab stops on from `start`."""
    out, widget = [start], start
    while len(out) < length:
        widget = widget.nextInFocusChain()
        if widget.focusPolicy() & Qt.FocusPolicy.TabFocus:
            out.append(widget)
    return out


@pytest.mark.parametrize("policy", [Qt.FocusPolicy.NoFocus, Qt.FocusPolicy.StrongFocus])
def test_new_widgets_are_chained_where_the_row_stands(qtbot, probe, policy):
    window = QWidget()
    qtbot.addWidget(window)
    before, row, after = QLineEdit(), QFrame(), QLineEdit()
    row.setFocusPolicy(policy)
    layout = QHBoxLayout(row)
    kept = QPushButton("kept")
    layout.addWidget(kept)
    outer = QVBoxLayout(window)
    for part in (before, row, after):
        outer.addWidget(part)
    window.show()
    # Widgets placed later enter the chain at its end, after `after`: one in front, one behind, a label between.
    first, last = QPushButton("first"), QPushButton("last")
    layout.insertWidget(0, first)
    layout.addWidget(QLabel("no focus"))
    layout.addWidget(last)
    probe.chain_in_row(row, layout)
    stops = [first, kept, last]
    own = [row] if policy != Qt.FocusPolicy.NoFocus else []
    expected = [before, *own, *stops, after, before]
    assert tab_order(before, len(expected)) == expected
    assert row.focusPolicy() == policy
