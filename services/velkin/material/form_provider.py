"""A minimal form provider: tells its fields about errors and collects their values."""

from collections.abc import Iterable
from functools import partial
from typing import TYPE_CHECKING, Any, ClassVar

from qtpy.QtCore import QObject, Signal

if TYPE_CHECKING:
    from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik

__all__ = ["FormProvider"]


class FormProvider(QObject):
    """Hands ``stateSignal`` to each registered field and keeps the last value each reported.

    A form state is a map with "field", "error" and "error_message".
    """

    stateSignal: ClassVar[Signal] = Signal(object)

    def __init__(self, parent: QObject | None = None) -> None:
        super().__init__(parent)
        self.values: dict[str, Any] = {}

    def register(self, *fields: "Sorvik | Pemrick | RHFMultiCheckbox | CalvetAvatar | CalvetBox | Calvet") -> None:
        """Hands each form-bound field the form's state signal and keeps the values it reports, by field name."""
        for field in fields:
            field.stateSignal = self.stateSignal
            field.valueChanged.connect(partial(self.values.__setitem__, field._name))

    def set_error(self, name: str, messages: Iterable[str]) -> None:
        """Shows ``messages`` under the field ``name``."""
        self.stateSignal.emit({"field": name, "error": True, "error_message": list(messages)})

    def clear_error(self, name: str) -> None:
        """Takes the field's error messages away."""
        self.stateSignal.emit({"field": name, "error": False, "error_message": []})
