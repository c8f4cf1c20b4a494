import pytest
from qtpy.QtWidgets import QLabel

from velkin.hooks import State
from velkin.material.grid.marquen import Marquen


class Cells:
    """Factories that record which cells were built, and how often."""

    def __init__(self):
        self.calls = []

    def factory(self, i):
        def build():
            self.calls.append(i)
            return QLabel(f"cell {i}")

        return build

    def list(self, n, start=0):
        return [self.factory(i) for i in range(start, start + n)]


@pytest.fixture
def cells():
    return Cells()


@pytest.fixture
def grid(qtbot):
    """Builds a Marquen over a State of `descriptions`, sized and shown when asked."""

    def make(descriptions, size=None, **props):
        state = descriptions if isinstance(descriptions, State) else State(descriptions)
        view = Marquen(state, **props)
        qtbot.addWidget(view)
        if size:
            view.resize(*size)
            view.show()
        return view

    return make
