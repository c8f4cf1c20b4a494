"""Binds a rendered input widget to a named form field."""

from typing import Any

from qtpy.QtWidgets import QFrame, QVBoxLayout, QWidget

from velkin.qss_name import QSS_CONTROLLER

__all__ = ["Controller"]


class Controller(QFrame):
    """Shows ``render`` (a widget) inside itself; ``name`` and ``control`` name the form field."""

    def __init__(self, name: str | None = None, control: object = None, render: QWidget | None = None,
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__(parent)
        self.setObjectName(QSS_CONTROLLER)
        layout = QVBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        if render is not None:
            layout.addWidget(render)
