"""Multi-value inputs hosting chips and avatars."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QGridLayout, QLabel, QWidget

from velkin.material.select import Harvinet
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme

TITLE = "Multi-value input"

AVATAR_COLOURS = ("#E91E63", "#3F51B5", "#009688", "#FF9800")


class Pill(QLabel):
    """A small round label standing in for a chip."""

    def __init__(self, text):
        super().__init__(text)
        self.setAlignment(Qt.AlignmentFlag.AlignCenter)
        self.setFixedHeight(24)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        palette = useTheme().palette
        self.setStyleSheet(
            f"QLabel {{ background-color: {palette.primary.main}; color: {palette.background.paper};"
            f" border-radius: 12px; padding: 0px 10px; font-size: 12px; }}"
        )


class Disc(QLabel):
    """A round initial standing in for an avatar."""

    def __init__(self, initial, colour):
        super().__init__(initial)
        self.setAlignment(Qt.AlignmentFlag.AlignCenter)
        self.setFixedSize(28, 28)
        self.setStyleSheet(
            f"QLabel {{ background-color: {colour}; color: #FFFFFF; border-radius: 14px; font-weight: bold; }}"
        )


def gap():
    spacer = QWidget()
    spacer.setFixedWidth(6)
    return spacer


def framed(children):
    """The row of hosted widgets, kept off the border and to the left."""
    return [gap(), *children, HSpacer()]


class Section(QFrame):
    """Inputs hosting chips or avatars, one following the theme through a callable sx."""

    def __init__(self):
        super().__init__()
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)
        self.echo = QLabel()
        rows = [
            ("chips", Harvinet(children=framed([Pill("Qt"), Pill("C++"), Pill("Python")]),
                               onChange=self.show_text)),
            ("avatars", Harvinet(children=framed([Disc(c, AVATAR_COLOURS[i]) for i, c in enumerate("AMKT")]),
                                 size="small")),
            ("sx from the theme", Harvinet(children=framed([Pill("primary")]),
                                           sx=lambda: {"border": f"2px solid {useTheme().palette.primary.main}"})),
            ("text only", Harvinet(onChange=self.show_text)),
        ]
        rows[-1][1].setPlaceholderText("Type here")
        for i, (caption, field) in enumerate(rows):
            field.setFixedSize(300, 44)
            grid.addWidget(QLabel(caption), i, 0)
            grid.addWidget(field, i, 1, Qt.AlignmentFlag.AlignLeft)
        grid.addWidget(self.echo, len(rows), 1)
        rows[-1][1].setPlainText("Harvinet reports its text")

    def show_text(self, text):
        self.echo.setText(f"onChange: {text!r}")
