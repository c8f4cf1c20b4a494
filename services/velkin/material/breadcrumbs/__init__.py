"""Breadcrumbs widget (compiled extension module lives in this folder)."""

__all__ = ["Breadcrumbs"]


def __getattr__(name):
    # Imported on first use so the package stays importable before the build.
    if name == "Breadcrumbs":
        from .breadcrumbs import Breadcrumbs

        globals()["Breadcrumbs"] = Breadcrumbs
        return Breadcrumbs
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
