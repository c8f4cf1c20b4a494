"""Themed buttons."""

from .button import Button
from .icon_button import IconButton

__all__ = ["Button", "IconButton"]
