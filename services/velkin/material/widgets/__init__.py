"""Painted widgets: the slider family (compiled extension module lives in this folder)."""

__all__ = ["ClickableSlider", "HollowHandleStyle", "Slider", "SliderHandle"]


def __getattr__(name):
    # Imported on first use so the package stays importable before the build.
    if name in __all__:
        from . import slider

        value = getattr(slider, name)
        globals()[name] = value
        return value
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
