"""Names of the built-in icons used by Velkin's own widgets."""

from types import SimpleNamespace

__all__ = ["VELKIN_ASSETS"]

VELKIN_ASSETS = SimpleNamespace(ICONS=SimpleNamespace(
    CLOSE="close",
    CHECK="check",
    PLUS="plus",
    MINUS="minus",
))
