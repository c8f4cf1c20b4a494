"""A plain container that lays out its children in a row or a column."""

from qtpy.QtWidgets import QFrame, QHBoxLayout, QVBoxLayout

__all__ = ["Box"]


class Box(QFrame):
    """Holds ``children`` (widgets) in a row, or in a column with ``direction="column"``."""

    def __init__(self, children=None, direction="row", parent=None, **kwargs):
        super().__init__(parent)
        layout = QVBoxLayout(self) if direction == "column" else QHBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        for child in () if children is None else children:
            layout.addWidget(child)
