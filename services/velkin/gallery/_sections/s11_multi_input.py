"""Multi-value inputs hosting chips and avatars."""

from qtpy.QtWidgets import QFrame, QGridLayout, QLabel, QWidget

from velkin.material.avatar import Avatar
from velkin.material.chip import Chip
from velkin.material.select import Harvinet
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme

TITLE = "Multi-value input"

# A text avatar fills its disc with a "#" colour; given no colour, or a theme
# key, it draws one at random.
AVATAR_COLOURS = ("#1E88E5", "#8E24AA", "#43A047", "#F4511E")


def chips(*labels, onDelete=None):
    return [Chip(label=label, color="primary", size="small", key=label, onDelete=onDelete) for label in labels]


def avatars(initials):
    return [Avatar(text=initial, size=28, color=AVATAR_COLOURS[i % len(AVATAR_COLOURS)])
            for i, initial in enumerate(initials)]


def gap():
    spacer = QWidget()
    spacer.setFixedWidth(6)
    return spacer


def framed(children):
    """The row of hosted widgets, kept off the border and to the left."""
    return [gap(), *children, HSpacer()]


class Section(QFrame):
    """Inputs hosting chips or avatars, one following the theme through a callable sx; Tab visits the chips' delete
    buttons, then the text."""

    def __init__(self):
        super().__init__()
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)
        self.echo = QLabel()
        rows = [
            ("chips", Harvinet(children=framed(chips("Qt", "C++", "Python", onDelete=self.show_deleted)),
                               onChange=self.show_text)),
            ("avatars", Harvinet(children=framed(avatars("AMKT")),
                                 size="small")),
            ("sx from the theme", Harvinet(children=framed(chips("primary")),
                                           sx=lambda: {"border-color": useTheme().palette.secondary.main})),
            ("text only", Harvinet(onChange=self.show_text)),
        ]
        rows[-1][1].setPlaceholderText("Type here")
        for i, (caption, field) in enumerate(rows):
            field.setFixedHeight(44)
            field.setMinimumWidth(300)
            grid.addWidget(QLabel(caption), i, 0)
            grid.addWidget(field, i, 1)
        grid.addWidget(self.echo, len(rows), 1)
        grid.setColumnStretch(1, 1)  # the inputs take the extra width, so captions stay beside them
        rows[-1][1].setPlainText("Harvinet reports its text")

    def show_text(self, text):
        self.echo.setText(f"onChange: {text!r}")

    def show_deleted(self, key):
        self.echo.setText(f"onDelete: {key!r}")
