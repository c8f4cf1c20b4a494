"""A labelled text input that reports what the user types."""

import math
from collections.abc import Callable
from typing import Any, ClassVar

from qtpy.QtCore import QRegularExpression, Signal
from qtpy.QtGui import QRegularExpressionValidator, QValidator
from qtpy.QtWidgets import QFrame, QLineEdit, QPlainTextEdit, QVBoxLayout, QWidget

from velkin.material.styles import useTheme
from velkin.material.typography import Typography
from velkin.qss_name import QSS_TEXT_FIELD

__all__ = ["TextField"]

# What a number field accepts: a number of its type, or nothing. A text that
# could still become one (a lone sign, "1e") may stand while typing.
NUMBER_PATTERNS = {
    "int": r"(?:[+-]?[0-9]+)?",
    "float": r"(?:[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)?",
}


class _NumberValidator(QRegularExpressionValidator):
    """Accepts a number only when Python holds it as shown: a whole number within
    ``sys.get_int_max_str_digits()`` (read at each check, since a program may change it), a decimal number
    that stays finite. Anything longer or larger is refused, so the field never shows a number that its
    form cannot hold."""

    def __init__(self, kind, parent):
        super().__init__(QRegularExpression(NUMBER_PATTERNS[kind]), parent)
        self._convert = int if kind == "int" else float

    def validate(self, text, pos):
        state, text, pos = super().validate(text, pos)
        if state == QValidator.State.Acceptable and text:
            try:
                number = self._convert(text)
            except ValueError:  # more digits than int() converts
                return QValidator.State.Invalid, text, pos
            if isinstance(number, float) and not math.isfinite(number):
                return QValidator.State.Invalid, text, pos
        return state, text, pos


class TextField(QFrame):
    """A line edit (a plain-text edit when ``multiline``) under an optional ``label``.

    ``valueChanged`` carries the text after each change the user makes.
    ``_set_value`` shows any value (none shows an empty text) and emits only
    when ``valueChanged`` is true. ``_set_slot({"slot": "error", "message": ...})``
    switches to the error look, ``{"slot": "valid"}`` back; ``error`` allows
    the error look at all. A single-line field of ``type`` "int" or "float"
    refuses typed or pasted text that cannot become such a number (or one
    that Python's int() or float() cannot hold as shown), and reports only a
    complete number of its type or the empty text.
    """

    valueChanged: ClassVar[Signal] = Signal(object)

    def __init__(self, *args: Any, key: Any = None, label: str | Callable[[], str] | None = None, value: Any = None,
                 type: Any = None, defaultValue: Any = None, multiline: bool = False, InputProps: Any = None,
                 placeholder: str | None = None, error: bool = False, parent: QWidget | None = None,
                 **kwargs: Any) -> None:
        super().__init__(parent)
        self.setObjectName(QSS_TEXT_FIELD)
        self._can_show_error = bool(error)
        self._in_error = False
        self._showing = False
        layout = QVBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        layout.setSpacing(2)
        self._label = None
        if label:
            self._label = Typography(text=label, variant="caption", sx={"color": "palette.text.secondary"})
            layout.addWidget(self._label)
        self._input = QPlainTextEdit() if multiline else QLineEdit()
        if placeholder:
            self._input.setPlaceholderText(placeholder)
        if type == "password" and not multiline:
            self._input.setEchoMode(QLineEdit.EchoMode.Password)
        if isinstance(type, str) and type in NUMBER_PATTERNS and not multiline:
            self._input.setValidator(_NumberValidator(type, self._input))
        layout.addWidget(self._input)
        if not multiline:
            layout.addStretch(1)  # a taller field keeps its input under the label
        self._set_value(value=defaultValue if value is None else value, valueChanged=False)
        if multiline:
            self._input.textChanged.connect(lambda: self._report(self._input.toPlainText()))
        else:
            self._input.textEdited.connect(self._report)
        useTheme().signal.changed.connect(self._restyle)
        self._restyle()

    def text(self) -> str:
        return self._input.toPlainText() if isinstance(self._input, QPlainTextEdit) else self._input.text()

    def _report(self, text):
        if self._showing or (isinstance(self._input, QLineEdit) and not self._input.hasAcceptableInput()):
            return
        self.valueChanged.emit(text)

    def _set_value(self, value=None, valueChanged=True):
        text = "" if value is None else str(value)
        self._showing = True
        try:
            if isinstance(self._input, QPlainTextEdit):
                self._input.setPlainText(text)
            else:
                self._input.setText(text)
        finally:
            self._showing = False
        if valueChanged:
            self.valueChanged.emit(value)

    def _set_slot(self, slot):
        self._in_error = self._can_show_error and slot.get("slot") == "error"
        self._restyle()

    def _restyle(self):
        palette = useTheme().palette
        border = palette.error.main if self._in_error else palette.grey._500
        focus = palette.error.main if self._in_error else palette.primary.main
        self._input.setStyleSheet(
            f"QLineEdit, QPlainTextEdit {{ border: 1px solid {border}; border-radius: 6px; padding: 4px 8px;"
            f" background: transparent; color: {palette.text.primary}; }}"
            f" QLineEdit:focus, QPlainTextEdit:focus {{ border: 2px solid {focus}; }}"
        )
