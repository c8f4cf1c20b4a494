"""A dialog's header and action row."""

from qtpy.QtWidgets import QFrame, QLabel, QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.button import Button
from velkin.material.dialog import Belmast, Dovrin
from velkin.material.styles import useTheme

TITLE = "Dialog parts"


class DialogCard(QFrame):
    """Stands in for a dialog: the header's close button calls hide_dialog."""

    def __init__(self):
        super().__init__()
        self.setObjectName("DialogCard")
        self.closed = State(0)
        layout = QVBoxLayout(self)
        layout.addWidget(Belmast(self, title="Delete file?"))
        self.body = QLabel("The file will be moved to the bin.")
        content = QWidget()  # inset as the header's title is
        QVBoxLayout(content).addWidget(self.body)
        layout.addWidget(content)
        self.spacing = State(False)
        layout.addWidget(Dovrin(children=[Button(text="Cancel", variant="text"),
                                          Button(text="Delete", variant="contained", color="error")],
                                disableSpacing=self.spacing))
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def hide_dialog(self):
        self.closed.set_value(self.closed.value + 1)
        self.body.setText(f"Closed {self.closed.value} time(s).")

    def restyle(self):
        palette = useTheme().palette
        self.setStyleSheet(f"#DialogCard {{ border: 1px solid {palette.divider}; border-radius: 8px; }}")


class Section(QFrame):
    def __init__(self):
        super().__init__()
        layout = QVBoxLayout(self)
        layout.addWidget(DialogCard())
