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

__all__ = ["Lasting", "is_alive"]

try:
    from shiboken6 import isValid as _is_valid
except ImportError:  # another binding: sip says whether the object was deleted
    try:
        from qtpy import sip as _sip

        def _is_valid(obj):
            return not _sip.isdeleted(obj)
    except ImportError:

        def _is_valid(obj):
            return True


def is_alive(obj):
    """True while the Qt object behind ``obj`` exists."""
    return _is_valid(obj)


class Lasting:
    """Holds the Qt object ``make()`` returns, and makes a new one when Qt has deleted it."""

    def __init__(self, make):
        self._make = make
        self._held = None

    def get(self):
        held = self._held
        if held is None or not _is_valid(held):
            held = self._held = self._make()
        return held
