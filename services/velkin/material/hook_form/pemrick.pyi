# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCore import QEvent, QMetaObject, Signal
from PySide6.QtWidgets import QFrame, QLabel
from velkin.hooks import State
from velkin.material.styles.theme import Theme

class Pemrick(QFrame):
    """A checkbox with its label, bound to one field of a form provider.

    The field's value starts as True or False, from `checked`. Every change the
    checkbox reports (and every call of `onChange(value)`) replaces it; the new
    value is emitted with `valueChanged` and then handed to the form. A value
    the form cannot compare with the value it holds (one whose `!=` raises or
    has no truth value) is refused first with a ValueError naming the field.
    An error the form sends for `name` shows under the checkbox, and is the
    checkbox's accessible description while it shows.

    Args:
        name (str): the form field's name.
        value (any, default None): accepted, not used; the value starts from `checked`.
        checked (bool, default False): whether the box starts checked, by its truth value; a value
            that has none is refused (TypeError).
        label (str or None, default None): the text beside the box; it names the checkbox.
        error (bool, default False): accepted, not used.
        helperText (str or None, default None): accepted, not shown; the label under the
            checkbox shows the form's error messages.
        stateSignal: the form's state signal; the field shows the error the form sends for `name`.
    """
    lbl_helper_text: QLabel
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
        value: object = None,
        checked: bool = False,
        label: str | None = None,
        error: bool = False,
        helperText: str | None = None,
    ) -> None: ...
    def onChange(self, value: Any) -> None:
        """Take the checkbox's new value, emit it and hand it to the form."""
        ...
    staticMetaObject: ClassVar[QMetaObject]


class RHFMultiCheckbox(QFrame):
    """A group of checkboxes bound to one field of a form provider.

    The field's value is the list of the values of the checked options, in the
    order in which they were checked; it is emitted with `valueChanged` after
    every change and read with `get_value()`. The form sets it with `set_value`.
    For assistive technology it is a group named by `label` (as the label shows
    it, in the current language), described by the text under the options.

    Args:
        name (str): the form field's name.
        label (str, State, callable or None, default None): text shown above the options.
        options (list of dict or None, default None): each {"label": text, "value": value}; the
            label names its checkbox. An option without one of the keys is refused with a KeyError,
            an item that is no map with a TypeError, each naming the option ("options[1]").
        row (bool, default False): lay the options out in a row instead of a column.
        spacing (int, default 0): kept for the caller; the layout's own spacing applies.
        helperText (str or None, default None): text under the options until the form reports on the field.
        sx (dict or None, default None): kept for the caller; no style is applied from it.
        Further positional and named arguments are accepted and not used.
        stateSignal: the form's state signal; the group shows the error the form sends for `name`.
    """
    lbl_helper_text: QLabel
    theme: Theme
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
        label: Optional[Union[str, State[Any], Callable[..., Any]]] = None,
        options: list[dict[str, Any]] | None = None,
        row: bool = False,
        spacing: int = 0,
        helperText: Optional[str] = None,
        sx: Optional[dict[str, Any]] = None,
        *args: Any,
        **kwargs: Any,
    ) -> None: ...
    def set_value(self, value: list[Any]) -> None:
        """Set the checked values and show them."""
        ...
    def get_value(self) -> list[Any]:
        """The checked values (the group's own list)."""
        ...
    def retranslateUi(self) -> None:
        """Tell assistive technology that the label gave the group a new name."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
