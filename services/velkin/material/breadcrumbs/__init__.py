"""Breadcrumbs widget (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["Breadcrumbs"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .breadcrumbs import Breadcrumbs
else:
    def __getattr__(name):
        # Imported on first use so the package stays importable before the build.
        if name == "Breadcrumbs":
            from .breadcrumbs import Breadcrumbs

            globals()["Breadcrumbs"] = Breadcrumbs
            return Breadcrumbs
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
