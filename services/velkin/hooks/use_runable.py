"""Wrap a call for Qt's thread pool."""

from collections.abc import Callable
from typing import Any

from qtpy.QtCore import QRunnable

__all__ = ["useRunnable"]


def useRunnable(fn: Callable[..., Any], *args: Any, **kwargs: Any) -> QRunnable:
    """Return a ``QRunnable`` that calls ``fn(*args, **kwargs)``; the caller starts it."""
    return QRunnable.create(lambda: fn(*args, **kwargs))
