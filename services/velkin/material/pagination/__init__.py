"""Pagination widget (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Pagination"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .ostrikel import Pagination
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Pagination":
            from .ostrikel import Pagination

            globals()["Pagination"] = Pagination
            return Pagination
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
