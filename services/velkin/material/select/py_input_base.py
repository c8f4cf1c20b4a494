"""Common base of the select-family inputs.

Inputs of this family share their set-up through ``PyWidgetBase``; this
class marks them as inputs and holds nothing of its own yet.
"""

__all__ = ["PyInputBase"]


class PyInputBase:
    """Marker mixin for input widgets of the select family."""
