"""A checkbox that reports user changes through ``onChange``."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QCheckBox

from velkin.material.styles import useTheme
from velkin.qss_name import QSS_CHECKBOX

__all__ = ["Checkbox"]

_NO_VALUE = object()


class Checkbox(QCheckBox):
    """A checkbox without text (``FormControlLabel`` gives it one).

    After each change the user makes it calls ``onChange`` with one argument:
    the pair ``(value, checked)`` when built with ``value``, else ``checked``.
    ``set_checked`` changes what it shows without calling ``onChange``.
    """

    def __init__(self, value=_NO_VALUE, checked=False, onChange=None, parent=None, **kwargs):
        super().__init__(parent)
        self.setObjectName(QSS_CHECKBOX)
        self._paired = value is not _NO_VALUE
        self._value = value if self._paired else None
        self._onChange = onChange
        self.setChecked(bool(checked))
        self.setCursor(Qt.CursorShape.PointingHandCursor)
        self.clicked.connect(self._report)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def set_checked(self, checked):
        self.setChecked(bool(checked))

    def _report(self, checked):
        if self._onChange:
            self._onChange((self._value, checked) if self._paired else checked)

    def _restyle(self):
        palette = useTheme().palette
        self.setStyleSheet(
            f"#{QSS_CHECKBOX}::indicator {{ width: 16px; height: 16px; border: 2px solid {palette.grey._500};"
            f" border-radius: 3px; background: transparent; }}"
            f" #{QSS_CHECKBOX}::indicator:checked {{ border-color: {palette.primary.main};"
            f" background: {palette.primary.main}; }}"
        )
