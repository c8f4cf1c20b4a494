"""Chart widgets (compiled extension modules live in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Fenlow", "ChartPolarArea"]

_HOMES = {"Fenlow": "fenlow", "ChartPolarArea": "quandel"}

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .fenlow import Fenlow
    from .quandel import ChartPolarArea
else:
    def __getattr__(name):
        # The extension modules are imported on first use so the package itself
        # stays importable before they have been built.
        if name in _HOMES:
            from importlib import import_module

            value = getattr(import_module(f".{_HOMES[name]}", __name__), name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
