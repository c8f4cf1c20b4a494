"""Conversions between the two forms of an ``sx`` style override."""

from typing import Any

from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style

__all__ = ["convert_sx_params_to_str", "convert_sx_params_to_dict"]


def convert_sx_params_to_str(sx: object) -> str:
    """Return declarations text for an ``sx`` map; a text comes back as it is, anything else as ``""``."""
    if isinstance(sx, str):
        return sx
    return get_qss_style(sx)


def convert_sx_params_to_dict(sx: object) -> dict[str, Any]:
    """Return ``{property: value}`` for declarations text; a map comes back as a copy, anything else as ``{}``."""
    if isinstance(sx, dict):
        return dict(sx)
    if not isinstance(sx, str):
        return {}
    out: dict[str, Any] = {}
    for declaration in sx.split(";"):
        prop, colon, value = declaration.partition(":")
        if colon and prop.strip():
            out[prop.strip()] = value.strip()
    return out
