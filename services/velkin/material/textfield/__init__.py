"""A labelled text input that reports what the user types."""

import math
from collections.abc import Callable
from typing import Any, ClassVar

from qtpy.QtCore import QRegularExpression, Signal
from qtpy.QtGui import QRegularExpressionValidator, QValidator
from qtpy.QtWidgets import QFrame, QLineEdit, QPlainTextEdit, QVBoxLayout, QWidget

from velkin.material._form_props import invalid_type, invalid_value, require_flag, require_type, require_writable
from velkin.material.described import describe
from velkin.material.styles import useTheme
from velkin.material.styles.style_text import set_style_text
from velkin.material.typography import Typography
from velkin.qss_name import QSS_TEXT_FIELD

__all__ = ["TextField"]

_MODULE = "velkin.material.textfield"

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


def _require_number_text(kind, prop, value):
    """A number field shows its first value as it stands: it must be a text the field takes from the keyboard."""
    text = "" if value is None else str(value)
    if text and _NumberValidator(kind, None).validate(text, 0)[0] != QValidator.State.Acceptable:
        number = "a whole number" if kind == "int" else "a finite decimal number"
        invalid_value(_MODULE, prop, f"{number} in decimal digits, or an empty text", value)


class TextField(QFrame):
    """A line edit (a plain-text edit when ``multiline``) under an optional ``label``.

    ``valueChanged`` carries the text after each change the user makes.
    ``_set_value`` shows any value (none shows an empty text) and emits only
    when ``valueChanged`` is true. ``_set_slot({"slot": "error", "message": ...})``
    switches to the error look, ``{"slot": "valid"}`` back; ``error`` allows
    the error look at all, and with it the first message becomes the input's
    accessible description. A single-line field of ``type`` "int" or "float"
    refuses typed or pasted text that cannot become such a number (or one
    that Python's int() or float() cannot hold as shown), and reports only a
    complete number of its type or the empty text. The input is named by
    ``label``; focused, its border turns to the theme's primary colour and
    twice as thick, inside the same size; Tab
    leaves a multi-line field too. A single-line number field refuses a first
    ``value`` (or ``defaultValue``) it would not take from the keyboard
    (ValueError naming the prop).
    """

    valueChanged: ClassVar[Signal] = Signal(object)

    def __init__(self, *args: Any, key: Any = None, label: str | Callable[[], str] | None = None, value: Any = None,
                 type: Any = None, defaultValue: Any = None, multiline: bool = False, InputProps: Any = None,
                 placeholder: str | None = None, error: bool = False, parent: QWidget | None = None,
                 **kwargs: Any) -> None:
        require_flag(_MODULE, "multiline", multiline)
        require_flag(_MODULE, "error", error)
        require_type(_MODULE, "placeholder", placeholder, str, "str | None")
        require_type(_MODULE, "parent", parent, QWidget, "QWidget | None")
        require_writable(_MODULE, "label", label, "str | State | Callable | None")
        shown = ("defaultValue", defaultValue) if value is None else ("value", value)
        require_writable(_MODULE, *shown, "a value str() can write")
        try:
            password = bool(type == "password")
        except Exception:
            invalid_type(_MODULE, "type", 'a value that compares with "password"', type)
        number = type if isinstance(type, str) and type in NUMBER_PATTERNS and not multiline else None
        if number:
            _require_number_text(number, *shown)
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
        if multiline:
            self._input.setTabChangesFocus(True)  # Tab leaves the field, as it leaves every other control
        if self._label is not None:
            self._label.setBuddy(self._input)  # the input is named by its label, in every language
        if placeholder:
            self._input.setPlaceholderText(placeholder)
        if password and not multiline:
            self._input.setEchoMode(QLineEdit.EchoMode.Password)
        if number:
            self._input.setValidator(_NumberValidator(number, self._input))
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
        # The form shows its first message under the field: a screen reader hears it after the input's name.
        messages = slot.get("message") if self._in_error else None
        describe(self._input, "message", messages[0] if messages else None)
        self._restyle()

    def _restyle(self):
        # Focus turns the border to the primary colour, in error too (the
        # message under the field still tells the error), and twice as thick:
        # primary next to grey alone would change too little to be seen, so
        # the line inside the border turns from the background to primary. The
        # padding gives that pixel back, so nothing inside the field moves.
        palette = useTheme().palette
        border = palette.error.main if self._in_error else palette.grey._500
        set_style_text(
            self._input,
            f"QLineEdit, QPlainTextEdit {{ border: 1px solid {border}; border-radius: 6px; padding: 4px 8px;"
            f" background: transparent; color: {palette.text.primary}; }}"
            f" QLineEdit:focus, QPlainTextEdit:focus {{ border: 2px solid {palette.primary.main};"
            f" padding: 3px 7px; }}"
        )
