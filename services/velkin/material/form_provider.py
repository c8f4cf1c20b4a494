"""A minimal form provider: tells its fields about errors and collects their values."""

from functools import partial

from qtpy.QtCore import QObject, Signal

from velkin.material._form_props import invalid_type, require_type

__all__ = ["FormProvider"]

_MODULE = "velkin.material.form_provider"


class FormProvider(QObject):
    """Hands ``stateSignal`` to each registered field and keeps each field's value.

    ``values`` maps each field's name to its value: the value the field holds
    when it is registered (what it shows, read through its ``get_value()`` or
    its ``_value``), then the last one it reported through ``valueChanged``.
    A form state is a map with "field", "error" and "error_message".
    """

    stateSignal = Signal(object)

    def __init__(self, parent=None):
        require_type(_MODULE, "parent", parent, QObject, "QObject | None")
        super().__init__(parent)
        self.values = {}

    def register(self, *fields):
        """Binds each of ``fields`` (form-bound fields) to the form; a value that is none is refused first."""
        for field in fields:
            if not (isinstance(field, QObject) and hasattr(field, "_name") and hasattr(field, "valueChanged")):
                invalid_type(_MODULE, "fields", "a form field (with _name and valueChanged)", field)
        for field in fields:
            get_value = getattr(field, "get_value", None)
            self.values[field._name] = get_value() if callable(get_value) else field._value
            field.stateSignal = self.stateSignal
            field.valueChanged.connect(partial(self.values.__setitem__, field._name))

    def set_error(self, name, messages):
        self.stateSignal.emit({"field": name, "error": True, "error_message": list(messages)})

    def clear_error(self, name):
        self.stateSignal.emit({"field": name, "error": False, "error_message": []})
