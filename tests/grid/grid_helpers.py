"""Reading what a grid shows."""
from qtpy.QtWidgets import QLabel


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
