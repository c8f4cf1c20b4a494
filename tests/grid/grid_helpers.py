"""Reading what a grid shows."""
import shiboken6
from qtpy.QtCore import QTimer
from qtpy.QtWidgets import QLabel, QWidget


def shown(view):
    """The texts of the widgets placed in the cells in view, by (row, column)."""
    out = {}
    for index in view._last_visible_indexes:
        widget = view.indexWidget(index)
        if widget is not None:
            out[(index.row(), index.column())] = widget.text() if hasattr(widget, "text") else widget
    return out


def live_cell_widgets(view):
    return [w for w in view.viewport().findChildren(QLabel) if w.parent() is view.viewport()]


def cells_in_view(view):
    """(row, column) of every cell the viewport shows now, found from the viewport's edges as the grid finds them
    (right to left, the first column stands at the right edge)."""
    model = view.model()
    if model is None or model.rowCount() == 0:
        return []
    rect = view.viewport().rect()
    top, bottom = view.rowAt(rect.top()), view.rowAt(rect.bottom())
    left, right = view.columnAt(rect.left()), view.columnAt(rect.right())
    if view.isRightToLeft():
        left, right = right, left
    top, left = max(top, 0), max(left, 0)
    bottom = model.rowCount() - 1 if bottom == -1 else bottom
    right = model.columnCount() - 1 if right == -1 else right
    return [(row, column) for row in range(top, bottom + 1) for column in range(left, right + 1)]


def settled_faults(view, must_fill, dismissed=()):
    """What breaks the rule that holds once a grid has settled (empty when it holds).

    Every cell in view whose description `must_fill` shows a live widget whose
    object name is the description's `name`; every `dismissed` cell (its widget
    died while in view) shows nothing; the viewport holds no live widget
    besides those shown in the cells in view.
    """
    faults, placed = [], []
    model, rows = view.model(), view.model_data
    for cell in cells_in_view(view):
        row, column = cell
        widget = view.indexWidget(model.index(row, column))
        live = widget is not None and shiboken6.isValid(widget)
        if live:
            placed.append(widget)
        description = rows[row][column] if column < len(rows[row]) else None
        if cell in dismissed:
            if live:
                faults.append(f"{cell}: dismissed, yet filled again")
        elif must_fill(description):
            if not live:
                faults.append(f"{cell}: empty")
            elif widget.objectName() != description.name:
                faults.append(f"{cell}: shows {widget.objectName()!r}, not {description.name!r}")
    strays = [w for w in view.viewport().children()
              if isinstance(w, QWidget) and shiboken6.isValid(w) and not any(w is p for p in placed)]
    if strays:
        faults.append(f"{len(strays)} live widgets in the viewport outside the cells in view")
    return faults


def from_the_loop(settle, action):
    """Runs `action` as a handler of the running event loop (where an app's input arrives), then settles."""
    ran = []
    QTimer.singleShot(0, lambda: ran.append(action()))
    settle()
    assert ran, "the loop never ran the action"
