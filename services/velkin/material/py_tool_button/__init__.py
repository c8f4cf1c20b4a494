"""Small flat tool buttons."""

from .py_tool_button import PyToolButton

__all__ = ["PyToolButton"]
