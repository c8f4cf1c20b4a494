"""Dialog parts benchmark: constructing an action row of two buttons (Dovrin)
against building the same row and style sheet directly from Python
(target <= 1.2). Timed in alternation, compared by median."""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtWidgets import QApplication, QHBoxLayout, QPushButton, QSizePolicy, QWidget  # noqa: E402

from typing import Callable, Dict, Union  # noqa: E402

from velkin.hooks import State  # noqa: E402
from velkin.material.dialog import Dovrin  # noqa: E402
from velkin.material.utils.validate_params import _validate_param  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402

from harness import release, report, side_by_side  # noqa: E402


# The same checks the row makes on its props, as a Python widget would make them.
_CHECKS = [
    _validate_param(file_path="velkin.material.dovrin", param_name=name, supported_signatures=types)(
        lambda self, value: None)
    for name, types in (("classes", Union[State, Dict, None]), ("disableSpacing", Union[State, bool]),
                        ("sx", Union[State, Dict, Callable, str, None]), ("ref", Union[State, object, None]))
]


def buttons():
    return [QPushButton("Cancel"), QPushButton("OK")]


class PythonRow(QWidget):
    """The widget class a Python version would define: its restyle and clean-up are methods."""

    def _set_stylesheet(self):
        self.update()

    def _on_destroyed(self):
        pass


def python_row():
    theme = useTheme()
    row = PythonRow()
    for check, value in zip(_CHECKS, (None, False, None, None)):
        check(row, value)
    name = str(uuid.uuid4())
    row.setObjectName(name)
    children = buttons()
    for b in children:
        b.setSizePolicy(QSizePolicy.Maximum, QSizePolicy.Maximum)
    row.setLayout(QHBoxLayout())
    row.layout().setAlignment(Qt.AlignRight)
    row.layout().setSpacing(8)
    row.layout().setContentsMargins(8, 8, 8, 8)
    for b in children:
        row.layout().addWidget(b)
    root = get_qss_style(theme.components["Dovrin"]["styles"]["root"])
    row.setStyleSheet(f"\n{' ' * 12}#{name} {{\n{' ' * 16}padding: 8px;\n{' ' * 16}{root}\n{' ' * 12}}}\n"
                      f"{' ' * 12}\n{' ' * 12}\n{' ' * 8}")
    theme.signal.changed.connect(row._set_stylesheet)
    row.destroyed.connect(row._on_destroyed)
    return row


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    ours = lambda: Dovrin(children=buttons())  # noqa: E731
    for _ in range(20):
        release(ours())
        release(python_row())
    ok = report("construct Dovrin (2 buttons) / Python build",
                *side_by_side(ours, python_row, rounds=300, after=release), target=1.2, unit="us")
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
