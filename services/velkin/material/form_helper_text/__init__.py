"""A small helper text shown under a form input."""

from typing import Any

from qtpy.QtWidgets import QLabel, QWidget

from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text
from velkin.qss_name import QSS_FORM_HELPER_TEXT

__all__ = ["FormHelperText"]


class FormHelperText(QLabel):
    """Shows the text given as ``error`` (none shows nothing) in the caption size."""

    def __init__(self, error: object = None, parent: QWidget | None = None, **kwargs: Any) -> None:
        super().__init__("" if error is None else str(error), parent)
        self.setObjectName(QSS_FORM_HELPER_TEXT)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def _restyle(self):
        theme = useTheme()
        set_style_text(self, f"{theme.typography.caption.to_qss_props()} color: {theme.palette.text.secondary};")
