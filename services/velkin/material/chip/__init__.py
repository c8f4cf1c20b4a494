"""Chip widget (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Chip"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .chip import Chip
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Chip":
            from .chip import Chip

            globals()["Chip"] = Chip
            return Chip
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
