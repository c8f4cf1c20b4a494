# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional
from PySide6.QtCore import QEvent, QMetaObject, Signal
from PySide6.QtWidgets import QLabel, QWidget

class CalvetAvatar(QWidget):
    """An avatar upload bound to one field of a form provider.

    An image picked in the upload widget becomes the field's value and is
    emitted with `valueChanged`. `set_value(value=None)` sets the value from the
    program: it calls `onChange` with it, emits `valueChanged`, shows it in the
    upload widget and hands it to the form. A value the form cannot compare
    with the value it holds (one whose `!=` raises or has no truth value) is
    refused first with a ValueError naming the field; an `onChange` that raises
    leaves the value as it was, and nothing is emitted or handed on. An error
    the form sends for `name` shows under the upload; it and the helper text
    describe the upload for assistive technology while they show.

    Args:
        name (str): the form field's name.
        value (any, default None): the initial value, shown by the upload widget.
        multiple (bool, default False): accepted, not used.
        maxSize (any, default False): accepted, not used.
        onDrop (callable or None, default None): accepted, not used; anything else is refused (TypeError).
        onChange (callable or None, default None): called with the value by `set_value`; anything
            else is refused (TypeError), and so is a callable that cannot take one argument or tell
            its truth value (ValueError).
        helperText (str or None, default None): the text under the upload widget.
        height (int, default 250): accepted, not used.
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
        value: Optional[object] = None,
        multiple: bool = False,
        maxSize: Optional[bool] = False,
        onDrop: Optional[Callable[..., Any]] = None,
        onChange: Optional[Callable[..., Any]] = None,
        helperText: str | None = None,
        height: int = 250,
    ) -> None: ...
    def handle_avatar_changed(self, value: Any) -> None:
        """Take the image the upload widget reports and emit it."""
        ...
    def set_value(self, value: Any = None) -> None:
        """Set the value from the program: onChange, valueChanged, the upload widget, then the form."""
        ...
    staticMetaObject: ClassVar[QMetaObject]


class CalvetBox(QWidget):
    """A box upload bound to one field of a form provider.

    The field's value starts as `value`. A click on the upload, Space or Enter
    opens a file dialog, and files dropped on it are taken too; after each
    choice the upload reports how many files it holds to `_on_change(count)`,
    which makes the value a flag, True for any whole number but 0 (the count
    is taken through int()), and emits it with `valueChanged`. An error the
    form sends for `name` shows under the upload, and describes the upload for
    assistive technology while it shows.

    Args:
        name (str): the form field's name.
        value (any, default None): the initial value; the upload widget does not show it.
        multiple (bool, default False): accepted, not used.
        helperText (str or None, default None): accepted, not shown.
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
        value: Optional[object] = None,
        multiple: bool = False,
        helperText: str | None = None,
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]


class Calvet(QWidget):
    """A multi-file image upload bound to one field of a form provider.

    The field's value starts as `value`. A click on the upload, Space or Enter
    opens a file dialog, and files dropped on it are taken too; after each
    choice the upload reports how many files it holds to `_on_change(count)`,
    which makes the value a flag, True for any whole number but 0 (the count
    is taken through int()), and emits it with `valueChanged`. An error the
    form sends for `name` shows under the upload, and describes the upload for
    assistive technology while it shows.

    Args:
        name (str): the form field's name.
        value (any, default None): the initial value; the upload widget does not show it.
        thumbnail (bool, default False): accepted, not used.
        multiple (bool, default False): accepted, not used; the upload always takes several files.
        maxSize (int or None, default None): accepted, not used.
        onDrop, onDelete, onRemove, onRemoveAll, onUpload (callable or None, default None):
            accepted, not used; anything else is refused (TypeError).
        helperText (str or None, default None): the upload widget's helper text.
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
        value: Optional[object] = None,
        thumbnail: bool = False,
        multiple: bool = False,
        maxSize: int | None = None,
        onDrop: Callable[..., Any] | None = None,
        onDelete: Callable[..., Any] | None = None,
        onRemove: Callable[..., Any] | None = None,
        onRemoveAll: Callable[..., Any] | None = None,
        onUpload: Callable[..., Any] | None = None,
        helperText: str | None = None,
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
