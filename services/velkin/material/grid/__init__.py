"""Responsive grid (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Marquen", "MarquenModel", "StyledItem", "WidgetSetter"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .marquen import Marquen, MarquenModel, StyledItem, WidgetSetter
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name in __all__:
            from . import marquen

            value = getattr(marquen, name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
