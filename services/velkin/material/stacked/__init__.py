"""Stacked container (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Stacked"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .stacked import Stacked
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Stacked":
            from .stacked import Stacked

            globals()["Stacked"] = Stacked
            return Stacked
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
