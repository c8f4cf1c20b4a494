"""Material-styled widgets and the services they share.

Every class the widget packages export can also be imported from here (``from velkin.material import Chip``). A
name loads its own module the first time it is used: importing this package loads no widget module, and each module
still loads on its own.
"""

from importlib import import_module
from typing import TYPE_CHECKING

__all__ = [
    "Avatar", "Belmast", "Box", "Breadcrumbs", "Button", "Calvet", "CalvetAvatar", "CalvetBox", "ChartPolarArea",
    "Checkbox", "Chip", "ClickableSlider", "Controller", "Dovrin", "Fenlow", "FormControlLabel", "FormHelperText",
    "HSpacer", "Harvinet", "HollowHandleStyle", "IconButton", "Iconify", "Marquen", "MarquenModel", "Pagination",
    "Pemrick", "PyIconify", "PyToolButton", "RHFMultiCheckbox", "Skeleton", "Slider", "SliderHandle", "Sorvik",
    "Stacked", "StyledItem", "Tab", "Tabs", "TextField", "Tostrel", "Typography", "Upload", "UploadAvatar", "UploadBox",
    "WidgetSetter",
]

# The package of each name, which imports its module on first use.
_HOME = {
    "Avatar": "avatar", "Belmast": "dialog", "Box": "box", "Breadcrumbs": "breadcrumbs", "Button": "button",
    "Calvet": "hook_form", "CalvetAvatar": "hook_form", "CalvetBox": "hook_form", "ChartPolarArea": "chart",
    "Checkbox": "checkbox", "Chip": "chip", "ClickableSlider": "widgets", "Controller": "controller",
    "Dovrin": "dialog", "Fenlow": "chart", "FormControlLabel": "form_control_label",
    "FormHelperText": "form_helper_text", "HSpacer": "spacer", "Harvinet": "select", "HollowHandleStyle": "widgets",
    "IconButton": "button", "Iconify": "py_iconify", "Marquen": "grid", "MarquenModel": "grid",
    "Pagination": "pagination", "Pemrick": "hook_form", "PyIconify": "py_iconify", "PyToolButton": "py_tool_button",
    "RHFMultiCheckbox": "hook_form", "Skeleton": "skeleton", "Slider": "widgets", "SliderHandle": "widgets",
    "Sorvik": "hook_form", "Stacked": "stacked", "StyledItem": "grid", "Tab": "tabs", "Tabs": "tabs",
    "TextField": "textfield", "Tostrel": "tostrel", "Typography": "typography", "Upload": "upload",
    "UploadAvatar": "upload", "UploadBox": "upload", "WidgetSetter": "grid",
}

# Type checkers see the classes; at run time each is imported on first use.
if TYPE_CHECKING:
    from .avatar import Avatar
    from .box import Box
    from .breadcrumbs import Breadcrumbs
    from .button import Button, IconButton
    from .chart import ChartPolarArea, Fenlow
    from .checkbox import Checkbox
    from .chip import Chip
    from .controller import Controller
    from .dialog import Belmast, Dovrin
    from .form_control_label import FormControlLabel
    from .form_helper_text import FormHelperText
    from .grid import Marquen, MarquenModel, StyledItem, WidgetSetter
    from .hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik
    from .pagination import Pagination
    from .py_iconify import Iconify, PyIconify
    from .py_tool_button import PyToolButton
    from .select import Harvinet
    from .skeleton import Skeleton
    from .spacer import HSpacer
    from .stacked import Stacked
    from .tabs import Tab, Tabs
    from .textfield import TextField
    from .tostrel import Tostrel
    from .typography import Typography
    from .upload import Upload, UploadAvatar, UploadBox
    from .widgets import ClickableSlider, HollowHandleStyle, Slider, SliderHandle
else:
    def __getattr__(name):
        if name in _HOME:
            value = getattr(import_module(f"{__name__}.{_HOME[name]}"), name)
            globals()[name] = value
            return value
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")

    def __dir__():
        return sorted(set(globals()) | set(__all__))
