"""Painted widgets: the slider family (compiled extension module lives in this folder)."""

from typing import TYPE_CHECKING

__all__ = ["ClickableSlider", "HollowHandleStyle", "Slider", "SliderHandle"]

# Type checkers see the classes; at run time they are imported on first use.
if TYPE_CHECKING:
    from .slider import ClickableSlider, HollowHandleStyle, Slider, SliderHandle
else:
    def __getattr__(name):
        # Imported on first use so the package stays importable before the build.
        if name in __all__:
            from . import slider

            value = getattr(slider, name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
