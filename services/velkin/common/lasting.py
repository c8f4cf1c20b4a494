"""Qt objects that a process-wide service keeps for longer than one application.

When an application's ``QApplication`` is deleted, PySide deletes with it
every Qt object that Python owns and that has no parent: the objects behind
the theme's ``signal`` and the translator's ``langChanged`` among them. Test
suites, notebooks and applications that restart their interface then make a
second ``QApplication``. A service keeps its Qt object in a ``Lasting``,
which makes a new one the first time it is asked for after the old one was
deleted, so the service works in the next application as in the first.
Connections made to the old object went with it, as did the widgets that
made them.
"""

from collections.abc import Callable
from typing import Generic, TypeVar

from shiboken6 import isValid

__all__ = ["Lasting", "is_alive"]

T = TypeVar("T")


def is_alive(obj: object) -> bool:
    """True while the Qt object behind ``obj`` exists."""
    return bool(isValid(obj))


class Lasting(Generic[T]):
    """Holds the Qt object ``make()`` returns, and makes a new one when Qt has deleted it."""

    def __init__(self, make: Callable[[], T]) -> None:
        self._make = make
        self._held: T | None = None

    def get(self) -> T:
        held = self._held
        if held is None or not isValid(held):
            held = self._held = self._make()
        return held
