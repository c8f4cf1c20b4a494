"""A minimal form provider: tells its fields about errors and collects their values."""

from functools import partial

from qtpy.QtCore import QObject, Signal

__all__ = ["FormProvider"]


class FormProvider(QObject):
    """Hands ``stateSignal`` to each registered field and keeps the last value each reported.

    A form state is a map with "field", "error" and "error_message".
    """

    stateSignal = Signal(object)

    def __init__(self, parent=None):
        super().__init__(parent)
        self.values = {}

    def register(self, *fields):
        for field in fields:
            field.stateSignal = self.stateSignal
            field.valueChanged.connect(partial(self.values.__setitem__, field._name))

    def set_error(self, name, messages):
        self.stateSignal.emit({"field": name, "error": True, "error_message": list(messages)})

    def clear_error(self, name):
        self.stateSignal.emit({"field": name, "error": False, "error_message": []})
