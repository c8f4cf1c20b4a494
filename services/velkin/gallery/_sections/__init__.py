"""One module per widget family, each defining ``TITLE`` and a ``Section`` widget.

The gallery shows the modules in the order of their names (``s01_...``,
``s02_...``), so a new family only adds a file here.
"""

import importlib
import pkgutil

__all__ = ["load_sections"]


def load_sections():
    """Return the section modules, sorted by name."""
    names = sorted(m.name for m in pkgutil.iter_modules(__path__) if m.name.startswith("s"))
    return [importlib.import_module(f"{__name__}.{name}") for name in names]
