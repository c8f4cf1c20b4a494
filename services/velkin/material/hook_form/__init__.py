"""Form-bound fields (compiled extension modules live in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Sorvik", "Pemrick", "RHFMultiCheckbox", "CalvetAvatar", "CalvetBox", "Calvet"]

_HOME = {"Sorvik": "sorvik", "Pemrick": "pemrick", "RHFMultiCheckbox": "pemrick",
         "CalvetAvatar": "calvet", "CalvetBox": "calvet", "Calvet": "calvet"}

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .sorvik import Sorvik
    from .pemrick import Pemrick, RHFMultiCheckbox
    from .calvet import Calvet, CalvetAvatar, CalvetBox
else:
    def __getattr__(name):
        # The extension modules are imported on first use so the package itself
        # stays importable before they have been built.
        if name in _HOME:
            from importlib import import_module

            value = getattr(import_module(f".{_HOME[name]}", __name__), name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
