"""A control with a text label beside it."""

from collections.abc import Callable
from typing import Any

from qtpy.QtGui import QMouseEvent
from qtpy.QtWidgets import QAbstractButton, QFrame, QHBoxLayout, QSizePolicy, QWidget

from velkin.material._form_props import require_writable
from velkin.material.typography import Typography
from velkin.qss_name import QSS_FORM_CONTROL_LABEL

__all__ = ["FormControlLabel"]


class FormControlLabel(QFrame):
    """Shows ``control`` with ``label`` to its right; a click on the label clicks the control.

    The label is the control's buddy, so assistive technology names the
    control by the label's text, whatever language or ``State`` it shows.

    It keeps the width of its control and label, so in a wider row the free
    space lies after the label.
    """

    def __init__(self, label: str | Callable[[], str] | None = None, control: QAbstractButton | None = None,
                 parent: QWidget | None = None, **kwargs: Any) -> None:
        require_writable("velkin.material.form_control_label", "label", label, "str | State | Callable | None")
        super().__init__(parent)
        self.setObjectName(QSS_FORM_CONTROL_LABEL)
        self._control = control
        layout = QHBoxLayout(self)
        layout.setContentsMargins(0, 0, 0, 0)
        layout.setSpacing(5)  # with the checkbox's room for its focus ring, 8 px between box and text
        self.setSizePolicy(QSizePolicy.Policy.Maximum, QSizePolicy.Policy.Preferred)
        if control is not None:
            layout.addWidget(control)
        text = Typography(text="" if label is None else label)
        layout.addWidget(text)
        if control is not None:
            text.setBuddy(control)

    def mouseReleaseEvent(self, event: QMouseEvent) -> None:
        if self._control is not None and self._control.isEnabled():
            self._control.click()
        super().mouseReleaseEvent(event)
