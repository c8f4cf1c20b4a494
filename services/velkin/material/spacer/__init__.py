"""Spacer widgets."""

from qtpy.QtWidgets import QSizePolicy, QWidget

__all__ = ["HSpacer"]


class HSpacer(QWidget):
    """An empty widget that takes up the free width of a row."""

    def __init__(self, parent: QWidget | None = None) -> None:
        super().__init__(parent)
        self.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Minimum)
