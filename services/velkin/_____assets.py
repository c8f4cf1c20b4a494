"""Names of the built-in icons."""

from types import SimpleNamespace

__all__ = ["ASSETS"]

ASSETS = SimpleNamespace(ICONS=SimpleNamespace(
    DOUBLE_ARROW_LEFT="double-arrow-left",
    ARROW_LEFT="arrow-left",
    ARROW_RIGHT="arrow-right",
    DOUBLE_ARROW_RIGHT="double-arrow-right",
    CLOSE="close",
    CHECK="check",
    PLUS="plus",
    MINUS="minus",
))
