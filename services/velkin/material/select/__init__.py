"""Select-family inputs (compiled extension modules live in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Harvinet"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .harvinet import Harvinet
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Harvinet":
            from .harvinet import Harvinet

            globals()["Harvinet"] = Harvinet
            return Harvinet
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
