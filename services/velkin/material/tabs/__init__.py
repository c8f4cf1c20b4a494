"""Tabs widget (compiled extension module lives in this folder) and its page, ``Tab``."""

from typing import TYPE_CHECKING

from .tab import Tab

__all__ = ["Tabs", "Tab"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .tabs import Tabs
else:
    def __getattr__(name):
        # The extension module is imported on first use so the package itself
        # stays importable before the module has been built.
        if name == "Tabs":
            from .tabs import Tabs

            globals()["Tabs"] = Tabs
            return Tabs
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
