"""Binds a rendered input widget to a named form field."""

from qtpy.QtWidgets import QFrame, QVBoxLayout

from velkin.qss_name import QSS_CONTROLLER

__all__ = ["Controller"]


class Controller(QFrame):
    """Shows ``render`` (a widget) inside itself; ``name`` and ``control`` name the form field."""

    def __init__(self, name=None, control=None, render=None, parent=None, **kwargs):
        super().__init__(parent)
        self.setObjectName(QSS_CONTROLLER)
        layout = QVBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        if render is not None:
            layout.addWidget(render)
