"""Avatar group widget (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Tostrel"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .tostrel import Tostrel
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Tostrel":
            from .tostrel import Tostrel

            globals()["Tostrel"] = Tostrel
            return Tostrel
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
