"""Chip widget (compiled extension module lives in this folder)."""

__all__ = ["Chip"]


def __getattr__(name):
    # The extension module is imported on first use so the package itself
    # stays importable before the module has been built.
    if name == "Chip":
        from .chip import Chip

        globals()["Chip"] = Chip
        return Chip
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
