"""Wrap a call for Qt's thread pool."""

from qtpy.QtCore import QRunnable

__all__ = ["useRunnable"]


def useRunnable(fn, *args, **kwargs):
    """Return a ``QRunnable`` that calls ``fn(*args, **kwargs)``; the caller starts it."""
    return QRunnable.create(lambda: fn(*args, **kwargs))
