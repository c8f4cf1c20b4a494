"""Form-field benchmarks: ratios measured side by side in one run.

1. Constructing one of each form-bound field against the same classes written
   in Python, building the same widgets (target <= 1.2); then each field
   alone against its Python twin, which builds the same widgets, names and
   style texts without the field's own prop checks (target <= 1.0). Both
   sides spend nearly all of their time in the same form widgets (text
   field, checkbox, uploads), so these ratios sit close to 1.
2. A form state emitted to twelve bound fields (one of them named), against
   the same fields written in Python (target <= 1.2).
3. A typed value converted, emitted and reported by the text field, against
   the Python text field (target <= 1.2).
4. A theme mode change over 300 shown form fields (50 of each of the six) in a
   scroll area against its limit: the same texts set directly where they
   differ, the fields repainted, the same settle (target <= 1.25).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import math
import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Property, QObject, Qt, Signal, Slot  # noqa: E402
from qtpy.QtWidgets import QApplication, QFrame, QHBoxLayout, QLabel, QVBoxLayout, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.hooks import useState  # noqa: E402
from velkin.material.box import Box  # noqa: E402
from velkin.material.checkbox import Checkbox  # noqa: E402
from velkin.material.controller import Controller  # noqa: E402
from velkin.material.form_control_label import FormControlLabel  # noqa: E402
from velkin.material.form_helper_text import FormHelperText  # noqa: E402
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.textfield import TextField  # noqa: E402
from velkin.material.typography import Typography  # noqa: E402
from velkin.material.upload import Upload, UploadAvatar, UploadBox  # noqa: E402

from harness import (construct_vs_twin, drain, mode_change_vs_limit, release, report,  # noqa: E402
                     shown_in_scroll_area, side_by_side)

OPTIONS = [{"label": "Qt", "value": "qt"}, {"label": "C++", "value": "cpp"}, {"label": "Python", "value": "py"}]


# ---------------------------------------------------------------- the same fields, written in Python

class Bound:
    def _get_state_signal(self):
        return self._stateSignal

    def _set_state_signal(self, value):
        connect = value.connect
        connect(self.state)
        self._stateSignal = value

    def _inner_error(self, messages):
        pass

    def _inner_valid(self):
        pass

    def _state(self, state):
        theme = useTheme()
        if self._name != state.get("field"):
            return
        if state.get("error"):
            messages = state.get("error_message")
            self._inner_error(messages)
            try:
                text = str(messages[0])
            except IndexError:
                text = ""
            label = self.lbl_helper_text
            label.setText(text)
            caption = theme.typography.caption
            label.setStyleSheet(
                f"\n                    padding-left: 8px;\n                    font-size: {caption.fontSize};"
                f"\n                    font-weight: {caption.fontWeight};"
                f"\n                    color: {theme.palette.error.main};\n                ")
            if not label.isVisible():
                label.show()
            return
        self._inner_valid()
        self.lbl_helper_text.hide()


def bound(base):
    class Field(base, Bound):
        valueChanged = Signal(object)
        stateSignal = Property(bool, Bound._get_state_signal, Bound._set_state_signal)

        @Slot(object)
        def state(self, state):
            self._state(state)

    return Field


class PySorvik(bound(QWidget)):
    checks = True  # the field's own prop checks

    def __init__(self, name, key=None, label=None, value=None, defaultValue=None, type=None, multiline=False):
        if self.checks:
            for arg, argname in ((name, "name"), (key, "key"), (value, "value"), (defaultValue, "defaultValue")):
                if not (arg.__class__ is str or (arg is None and argname != "name")):
                    raise TypeError(argname)
        super().__init__()
        self._name, self._key, self._value = name, key, value
        self._state_pair, self._setState = useState(None)
        self._label, self._defaultValue = label, defaultValue
        if defaultValue is not None:
            self._value = defaultValue
        self._stateSignal, self._type = None, type
        layout = QVBoxLayout()
        self.setLayout(layout)
        layout.setContentsMargins(0, 0, 0, 0)
        layout.setSpacing(0)
        self.setObjectName(str(uuid.uuid4()))
        if not multiline:
            self.setFixedHeight(60)
        self.textField = TextField(key=key, label=label, value=self._value, type=type, defaultValue=defaultValue,
                                   multiline=multiline, InputProps=None, placeholder=None, error=True)
        layout.addWidget(Controller(name=name, control=False, render=self.textField))
        self.lbl_helper_text = QLabel(self)
        self.lbl_helper_text.setFixedHeight(14)
        caption = useTheme().typography.caption.to_qss_props()
        self.lbl_helper_text.setStyleSheet(
            f"\n            padding-left: 8px;\n            {caption}\n            font-size: 11px;\n        ")
        self.lbl_helper_text.setText("")
        layout.addWidget(self.lbl_helper_text)
        self.textField.valueChanged.connect(self.set_only_value_not_change_text)

    def _convert(self, value):
        if self._type == "int":
            if value is None or value == "":
                return None
            number = int(value)
            try:
                str(number)
            except ValueError as e:
                raise ValueError(f"velkin.material.hook_form: field '{self._name}' cannot show this whole number: "
                                 f"{e}") from None
            return number
        if self._type == "float":
            if value is None or value == "":
                return None
            number = float(value)
            if not math.isfinite(number):
                raise ValueError(f"velkin.material.hook_form: field '{self._name}' cannot take {number!r}")
            return number
        return value

    def set_only_value_not_change_text(self, value):
        self._value = self._convert(value)
        self.valueChanged.emit(self._value)
        self._setState(self._value)

    def _inner_error(self, messages):
        self.textField._set_slot({"slot": "error", "message": messages})

    def _inner_valid(self):
        self.textField._set_slot({"slot": "valid"})


class PyPemrick(bound(QFrame)):
    def __init__(self, name, checked=False, label=None):
        super().__init__()
        self._name = name
        self._state_pair, self._setState = useState(None)
        self._stateSignal = None
        layout = QVBoxLayout()
        self.setLayout(layout)
        layout.setContentsMargins(0, 0, 0, 0)
        self._value = bool(checked)
        self.lbl_helper_text = QLabel(self)
        box = Box(children=[FormControlLabel(label=label, control=Checkbox(checked=checked, onChange=self.onChange)),
                            self.lbl_helper_text])
        layout.addWidget(Controller(name=name, control=False, render=box))

    def onChange(self, value):
        self._value = value
        self.valueChanged.emit(value)
        self._setState(value)


class PyGroup(bound(QFrame)):
    def __init__(self, name, label=None, options=None, row=False, helperText=None):
        super().__init__()
        self.setObjectName(f"RHFMultiCheckbox_{name}")
        self._name, self._label, self._options, self._row = name, label, options or [], row
        self._helperText, self._value, self._stateSignal = helperText, [], None
        self.theme = useTheme()
        group = QVBoxLayout()
        group.setContentsMargins(0, 0, 0, 0)
        inner = QHBoxLayout() if row else QVBoxLayout()
        inner.setAlignment(Qt.AlignmentFlag.AlignLeft if row else Qt.AlignmentFlag.AlignTop)
        inner.setContentsMargins(0, 0, 0, 0)
        self.setLayout(group)
        if label:
            title = Typography(text=label, sx={"color": "palette.text.secondary"})
            title.setObjectName(self.objectName() + "_label")
            group.addWidget(title)
        for option in self._options:
            box = Checkbox(value=option["value"], checked=option["value"] in self._value,
                           onChange=self._on_checkbox_change)
            inner.addWidget(FormControlLabel(label=option["label"], control=box))
        group.addLayout(inner)
        self.lbl_helper_text = QLabel(helperText or "")
        self.lbl_helper_text.setObjectName(self.objectName() + "_helper")
        group.addWidget(self.lbl_helper_text)

    def _on_checkbox_change(self, data):
        value, checked = data[0], data[1]
        if checked:
            if value not in self._value:
                self._value.append(value)
        elif value in self._value:
            self._value.remove(value)
        self.valueChanged.emit(self._value)


class PyAvatar(bound(QWidget)):
    def __init__(self, name, value=None, onChange=None, helperText=None):
        super().__init__()
        column = QVBoxLayout()
        self.setLayout(column)
        row = QHBoxLayout()
        column.addLayout(row)
        self._name, self._value, self._stateSignal, self._onChange = name, value, None, onChange
        self._state_pair, self._setState = useState(None)
        self.lbl_helper_text = QLabel(self)
        self._upload_avatar = UploadAvatar(value=value, onChange=self.handle_avatar_changed, file="field.value",
                                           error=True)
        row.addWidget(Controller(name=name, control=False, render=Box(direction="column", children=[Box(children=[
            Box(direction="column", children=[self._upload_avatar, FormHelperText(error=helperText)])])])))
        column.addWidget(self.lbl_helper_text)

    def handle_avatar_changed(self, value):
        self._value = value
        self.valueChanged.emit(value)


class PyUploadField(bound(QWidget)):
    def __init__(self, name, upload):
        super().__init__()
        self._name, self._value, self._stateSignal = name, None, None
        layout = QVBoxLayout()
        self.setLayout(layout)
        self.lbl_helper_text = QLabel(self)
        upload = upload()
        layout.addWidget(Controller(name=name, control=False, render=upload))
        layout.addWidget(self.lbl_helper_text)
        upload.filesChanged.connect(self._on_change)

    def _on_change(self, value):
        number = value if isinstance(value, int) else int(value)
        self._value = number != 0
        self.valueChanged.emit(self._value)


class TwinSorvik(PySorvik):
    """The text field as a Python developer would write it, without the field's prop checks."""

    checks = False


# Each field, built as the benchmarks build it, by ours and by its Python twin.
FIELDS = [
    ("Sorvik", lambda: Sorvik("name", label="Name"), lambda: TwinSorvik("name", label="Name")),
    ("Pemrick", lambda: Pemrick("terms", label="I accept"), lambda: PyPemrick("terms", label="I accept")),
    ("RHFMultiCheckbox", lambda: RHFMultiCheckbox("topics", label="Topics", options=OPTIONS),
     lambda: PyGroup("topics", label="Topics", options=OPTIONS)),
    ("CalvetAvatar", lambda: CalvetAvatar("photo"), lambda: PyAvatar("photo")),
    ("CalvetBox", lambda: CalvetBox("cover"), lambda: PyUploadField("cover", lambda: UploadBox(files=[], error=True))),
    ("Calvet", lambda: Calvet("files"),
     lambda: PyUploadField("files", lambda: Upload(multiple=True, accept={"image/*": []}, files=[], error=True,
                                                   helperText=None))),
]


def python_fields():
    return [
        PySorvik("name", label="Name"),
        PyPemrick("terms", label="I accept"),
        PyGroup("topics", label="Topics", options=OPTIONS),
        PyAvatar("photo"),
        PyUploadField("cover", lambda: UploadBox(files=[], error=True)),
        PyUploadField("files", lambda: Upload(multiple=True, accept={"image/*": []}, files=[], error=True,
                                              helperText=None)),
    ]


def our_fields():
    return [
        Sorvik("name", label="Name"),
        Pemrick("terms", label="I accept"),
        RHFMultiCheckbox("topics", label="Topics", options=OPTIONS),
        CalvetAvatar("photo"),
        CalvetBox("cover"),
        Calvet("files"),
    ]


# ---------------------------------------------------------------- timing

class Form(QObject):
    stateSignal = Signal(object)


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    for _ in range(20):
        release(our_fields())
        release(python_fields())
    ok = report("construct the six fields / Python build",
                *side_by_side(our_fields, python_fields, rounds=200, after=release), target=1.2, unit="us")
    for name, ours, twin in FIELDS:
        ok &= construct_vs_twin(f"construct {name} / Python twin", ours, twin)

    def twelve(make):
        form = Form()
        fields = [make(f"field{i}") for i in range(12)]
        for field in fields:
            field.stateSignal = form.stateSignal
        return form, fields

    ours_form, ours = twelve(lambda n: Sorvik(n))
    py_form, theirs = twelve(lambda n: PySorvik(n))
    states = [{"field": "field5", "error": True, "error_message": ["Required"]}, {"field": "field5", "error": False}]

    def deliver(form):
        def run():
            for state in states:
                form.stateSignal.emit(state)

        return run

    ok &= report("form state to 12 fields / Python fields",
                 *side_by_side(deliver(ours_form), deliver(py_form), rounds=2000, after=drain), target=1.2,
                 unit="us")

    typed_ours, typed_py = Sorvik("age", type="int"), PySorvik("age", type="int")

    def typing(field):
        def run():
            for text in ("4", "42", "", "7"):
                field.textField.valueChanged.emit(text)

        return run

    ok &= report("typed values through the text field / Python field",
                 *side_by_side(typing(typed_ours), typing(typed_py), rounds=3000, after=drain), target=1.2,
                 unit="us")

    # The fields of the lines above go first: left alive, they would follow the mode change on ours' side,
    # and the limit, which sets texts only under the area, would not pay for them.
    release([*ours, *theirs, typed_ours, typed_py])
    del ours, theirs, typed_ours, typed_py, ours_form, py_form
    host_loop.install(app)
    fields = [field for _ in range(50) for field in our_fields()]
    area = shown_in_scroll_area(fields, host_loop.settle)
    ok &= report("mode change, 300 shown form fields / limit",
                 *mode_change_vs_limit(useTheme(), area, fields, 15, host_loop.settle), target=1.25)
    release(area)
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
