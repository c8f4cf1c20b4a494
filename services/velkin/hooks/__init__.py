"""Observable values shared between widgets and the code that drives them."""

from collections.abc import Callable
from typing import Any, ClassVar, Generic, TypeVar, overload

from qtpy.QtCore import QObject, Signal

__all__ = ["State", "useState"]

T = TypeVar("T")


class State(QObject, Generic[T]):
    """Holds one value and announces changes to it.

    ``valueChanged`` is emitted with the new value after ``value`` already
    holds it, and only when the new value compares unequal (``!=``) to the
    old one.

    Type checkers take the value's type from the first value
    (``State(1)`` is a ``State[int]``); a state that starts empty and is
    filled later names it: ``State[int | None](None)``.
    """

    valueChanged: ClassVar[Signal] = Signal(object)

    @overload
    def __init__(self, initial: T, parent: QObject | None = None) -> None: ...

    @overload
    def __init__(self: "State[None]", initial: None = None, parent: QObject | None = None) -> None: ...

    def __init__(self, initial: Any = None, parent: QObject | None = None) -> None:
        super().__init__(parent)
        self._value: T = initial

    @property
    def value(self) -> T:
        return self._value

    @value.setter
    def value(self, new_value: T) -> None:
        self.set_value(new_value)

    def set_value(self, new_value: T) -> None:
        if not (self._value != new_value):
            return
        self._value = new_value
        self.valueChanged.emit(new_value)


@overload
def useState(initial: T) -> tuple[State[T], Callable[[T], None]]: ...


@overload
def useState(initial: None = None) -> tuple[State[None], Callable[[None], None]]: ...


def useState(initial: Any = None) -> tuple[State[Any], Callable[[Any], None]]:
    """Return ``(state, setter)`` where ``setter(v)`` stores ``v`` in ``state``."""
    state = State(initial)
    return state, state.set_value
