"""Observable values shared between widgets and the code that drives them."""

from qtpy.QtCore import QObject, Signal

__all__ = ["State", "useState"]


class State(QObject):
    """Holds one value and announces changes to it.

    ``valueChanged`` is emitted with the new value after ``value`` already
    holds it, and only when the new value compares unequal (``!=``) to the
    old one.
    """

    valueChanged = Signal(object)

    def __init__(self, initial=None, parent=None):
        super().__init__(parent)
        self._value = initial

    @property
    def value(self):
        return self._value

    @value.setter
    def value(self, new_value):
        self.set_value(new_value)

    def set_value(self, new_value):
        if not (self._value != new_value):
            return
        self._value = new_value
        self.valueChanged.emit(new_value)


def useState(initial=None):
    """Return ``(state, setter)`` where ``setter(v)`` stores ``v`` in ``state``."""
    state = State(initial)
    return state, state.set_value
