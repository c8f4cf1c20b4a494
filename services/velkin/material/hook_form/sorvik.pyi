# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCore import QEvent, QMetaObject, Signal
from PySide6.QtWidgets import QLabel, QWidget
from velkin.hooks import State
from velkin.material.textfield import TextField

class Sorvik(QWidget):
    """A text field bound to one field of a form provider.

    Every value the text field reports becomes the field's value (a whole or
    decimal number for `type` "int" or "float", None when such a field is
    emptied); it is emitted with `valueChanged` and then handed to the form.
    `set_value(value)` sets the value from the program the same way and shows it
    in the text field. An error the form sends for `name` shows under the field
    and in the text field's own error display, and is the input's accessible
    description while it shows.

    A number field takes what it takes from the keyboard: its `value` and
    `defaultValue` are empty or a number of its kind written in decimal digits
    (else ValueError naming the prop), and a value given to `set_value` (or
    reported) that is not a finite float, or a whole number too long for str()
    under `sys.get_int_max_str_digits()`, raises ValueError naming the field.
    A value that cannot be converted or shown (its `__str__` raises) changes
    nothing: the error comes before anything is kept, emitted or reported. So
    does a value the form cannot compare with the value it holds (one whose
    `!=` raises or has no truth value, as an array's): ValueError naming the
    field.

    Args:
        name (str): the form field's name.
        key (str or None, default None): handed to the text field.
        label (str, State, callable or None, default None): the text field's label.
        value (str or None, default None): the initial value, shown in the text field.
        defaultValue (str or None, default None): when given, the initial value in place of `value`.
        type (any, default None): "int" or "float" makes every new value a number of that kind;
            anything else keeps the reported value as it is.
        field (any, default None): kept for the caller; no effect.
        multiline (bool, default False): a multi-line text field; a single-line field is 60 px high.
            Read by its truth value; a value that has none is refused (TypeError).
        options (any, default None): accepted, not used.
        spacing (int or None, default None): accepted, not used.
        InputProps (any, default None): handed to the text field.
        helperText (str or None, default None): accepted, not shown; the label under the field
            shows the form's error messages.
        placeholder (str or None, default None): the text field's placeholder.
        Further positional and named arguments go to the text field.
        stateSignal: the form's state signal; the field shows the error the form sends for `name`.
    """
    lbl_helper_text: QLabel
    textField: TextField
    valueChanged: ClassVar[Signal]  # valueChanged(PyObject)
    @property
    def stateSignal(self) -> Any:
        """The form's state signal."""
        ...
    @stateSignal.setter
    def stateSignal(self, value: Any) -> None:
        """Connect the form's state signal to `state`."""
        ...
    def state(self, state: dict[str, Any]) -> None:
        """Show or hide the form's error message for this field."""
        ...
    def changeEvent(self, event: QEvent) -> None:
        """Lay the helper text out again for a new direction."""
        ...
    def __init__(
        self,
        name: str,
        key: str | None = None,
        label: Optional[Union[str, State[Any], Callable[..., Any]]] = None,
        value: str | None = None,
        defaultValue: str | None = None,
        type: object = None,
        field: object = None,
        multiline: bool = False,
        options: object = None,
        spacing: int | None = None,
        InputProps: object = None,
        helperText: str | None = None,
        placeholder: str | None = None,
        *args: Any,
        **kwargs: Any,
    ) -> None: ...
    def set_only_value_not_change_text(self, value: Any) -> None:
        """Take the value the text field reports, emit it and hand it to the form."""
        ...
    def set_value(self, value: Any, setText: bool = True) -> None:
        """Set the value from outside: emit it, show it in the text field and hand it to the form."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
