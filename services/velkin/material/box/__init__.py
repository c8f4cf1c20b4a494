"""A plain container that lays out its children in a row or a column."""

from collections.abc import Iterable
from typing import Any

from qtpy.QtWidgets import QFrame, QHBoxLayout, QVBoxLayout, QWidget

__all__ = ["Box"]


class Box(QFrame):
    """Holds ``children`` (widgets) in a row, or in a column with ``direction="column"``."""

    def __init__(self, children: Iterable[QWidget] | None = None, direction: str = "row",
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__(parent)
        layout = QVBoxLayout(self) if direction == "column" else QHBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        for child in () if children is None else children:
            layout.addWidget(child)
