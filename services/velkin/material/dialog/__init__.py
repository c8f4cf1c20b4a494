"""Dialog parts (compiled extension modules live in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Belmast", "Dovrin"]

_MODULES = {"Belmast": "belmast", "Dovrin": "dovrin"}

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .belmast import Belmast
    from .dovrin import Dovrin
else:
    def __getattr__(name):
        # Imported on first use so the package stays importable before the build.
        if name in _MODULES:
            import importlib

            value = getattr(importlib.import_module(f".{_MODULES[name]}", __name__), name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
