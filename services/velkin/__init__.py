"""Velkin: styled Qt widgets for Python desktop apps.

The widgets need the PySide6 binding: their modules are built against it.
Importing the package picks it for ``qtpy`` when nothing else has picked a
binding (``QT_API`` unset and ``qtpy`` not imported yet), and refuses to load
with an ``ImportError`` when another binding has been picked.
"""

import os
import sys
from typing import TYPE_CHECKING

if TYPE_CHECKING:
    __version__: str


def _refuse(what, advice):
    raise ImportError(f"velkin needs the PySide6 Qt binding, but {what}. {advice}", name=__name__)


def _require_pyside6(imported_here):
    qtpy = sys.modules.get("qtpy")
    if qtpy is None:
        named = os.environ.get("QT_API", "").strip()
        if not named:
            os.environ["QT_API"] = "pyside6"
        elif named.lower() != "pyside6":
            _refuse(f"QT_API={named} names another", "Set QT_API=pyside6, or leave QT_API unset.")
        return
    if str(getattr(qtpy, "API", "")).lower() == "pyside6":
        return
    used = getattr(qtpy, "API_NAME", None) or getattr(qtpy, "API", "another binding")
    if imported_here:  # qtpy was asked for PySide6 and took another binding
        _refuse(f"qtpy could not load it and uses {used}", "Install PySide6 and set QT_API=pyside6.")
    _refuse(f"qtpy already uses {used}",
            "Set QT_API=pyside6 before qtpy is first imported, or import velkin before qtpy.")


_require_pyside6(imported_here=False)

import qtpy  # noqa: E402

_require_pyside6(imported_here=True)

# Registers the package's Qt resources (":/round/resource_velkin/round/close.svg", ...).
from . import _resources_rc  # noqa: E402,F401


def __getattr__(name: str) -> str:
    # The installed distribution's metadata is read when the version is first asked for: reading it loads
    # importlib.metadata and the email and zip modules it needs, which an application otherwise never pays.
    if name == "__version__":
        from importlib.metadata import version

        value = globals()["__version__"] = version("velkin-material")
        return value
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
