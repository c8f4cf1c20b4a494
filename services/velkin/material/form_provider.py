"""A minimal form provider: tells its fields about errors and collects their values."""

from collections.abc import Iterable
from functools import partial
from typing import TYPE_CHECKING, Any, ClassVar

from qtpy.QtCore import QObject, Signal

from velkin.material._form_props import invalid_type, require_type

if TYPE_CHECKING:
    from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik

__all__ = ["FormProvider"]

_MODULE = "velkin.material.form_provider"


class FormProvider(QObject):
    """Hands ``stateSignal`` to each registered field and keeps each field's value.

    ``values`` maps each field's name to its value: the value the field holds
    when it is registered (what it shows, read through its ``get_value()`` or
    its ``_value``), then the last one it reported through ``valueChanged``.
    A form state is a map with "field", "error" and "error_message".
    """

    stateSignal: ClassVar[Signal] = Signal(object)

    def __init__(self, parent: QObject | None = None) -> None:
        require_type(_MODULE, "parent", parent, QObject, "QObject | None")
        super().__init__(parent)
        self.values: dict[str, Any] = {}

    def register(self, *fields: "Sorvik | Pemrick | RHFMultiCheckbox | CalvetAvatar | CalvetBox | Calvet") -> None:
        """Hands each form-bound field the form's state signal and keeps its value, by field name: the value it
        holds now, then each one it reports. A value that is no form field is refused before any is bound."""
        for field in fields:
            if not (isinstance(field, QObject) and hasattr(field, "_name") and hasattr(field, "valueChanged")):
                invalid_type(_MODULE, "fields", "a form field (with _name and valueChanged)", field)
        for field in fields:
            get_value = getattr(field, "get_value", None)
            self.values[field._name] = get_value() if callable(get_value) else field._value
            field.stateSignal = self.stateSignal
            field.valueChanged.connect(partial(self.values.__setitem__, field._name))

    def set_error(self, name: str, messages: Iterable[str]) -> None:
        """Shows ``messages`` under the field ``name``."""
        self.stateSignal.emit({"field": name, "error": True, "error_message": list(messages)})

    def clear_error(self, name: str) -> None:
        """Takes the field's error messages away."""
        self.stateSignal.emit({"field": name, "error": False, "error_message": []})
