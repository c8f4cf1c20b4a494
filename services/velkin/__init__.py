"""Velkin: styled Qt widgets for Python desktop apps."""

# Registers the package's Qt resources (":/round/resource_velkin/round/close.svg", ...).
from . import _resources_rc  # noqa: F401
