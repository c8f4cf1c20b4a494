"""A label that shows a text in one of the theme's text variants."""

from collections.abc import Callable
from typing import Any

from qtpy.QtWidgets import QLabel, QWidget

from velkin.hooks import State
from velkin.i18n import i18n, translate
from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text

__all__ = ["Typography", "resolve_color"]

# Pixel size and weight of each text variant.
VARIANTS = {
    "h1": (32, 500), "h2": (26, 500), "h3": (20, 500), "h4": (18, 500), "h5": (16, 500), "h6": (15, 500),
    "subtitle1": (15, 400), "subtitle2": (14, 500), "body1": (14, 400), "body2": (13, 400),
    "button": (14, 500), "caption": (12, 400), "overline": (11, 400),
}


def resolve_color(value: Any, palette: object) -> Any:
    """``"palette.text.secondary"`` becomes the palette's colour; other texts pass unchanged."""
    if isinstance(value, str) and value.startswith("palette."):
        node = palette
        for part in value.split(".")[1:]:
            node = getattr(node, part, None)
            if node is None:
                return value
        return node
    return value


class Typography(QLabel):
    """Shows ``text`` (a text, a ``State`` or a callable translated through ``i18n``).

    ``sx`` may carry "color" as a colour or a palette path such as
    "palette.text.secondary"; the label restyles on theme change.
    """

    def __init__(self, text: str | Callable[[], str] | State[Any] = "", variant: str = "body1",
                 sx: dict[str, Any] | None = None, parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__(parent)
        self._text = text
        self._variant = variant if variant in VARIANTS else "body1"
        self._sx = dict(sx) if isinstance(sx, dict) else {}
        # Shown before anything is connected: a text that cannot be shown leaves no label behind that follows.
        self._show_text()
        self._restyle()
        if isinstance(text, State):
            text.valueChanged.connect(self._show_text)
        if callable(text) or isinstance(text, State):
            i18n.langChanged.connect(self._show_text)
        useTheme().signal.changed.connect(self._restyle)

    def _show_text(self, *_):
        text = self._text.value if isinstance(self._text, State) else self._text
        text = translate(text) if callable(text) else text
        self.setText("" if text is None else str(text))

    def _restyle(self):
        palette = useTheme().palette
        size, weight = VARIANTS[self._variant]
        color = resolve_color(self._sx.get("color", "palette.text.primary"), palette)
        set_style_text(self, f"font-size: {size}px; font-weight: {weight}; color: {color}; background: transparent;")
