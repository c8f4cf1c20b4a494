"""Chips in every colour, variant and size, with avatars, icons and delete controls."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QGridLayout, QHBoxLayout, QLabel, QToolButton

from velkin.hooks import State
from velkin.material.chip import Chip
from velkin.material.py_iconify import PyIconify
from velkin.material.styles import useTheme

TITLE = "Chip"

VARIANTS = [("filled", "medium"), ("outlined", "medium"), ("soft", "medium"), ("filled", "small"),
            ("outlined", "small")]


def variant_entry(color, variant):
    return useTheme().components["PyChip"]["styles"]["root"][color]["props"][variant + "Variant"]


class RoundAvatar(QLabel):
    """A plain round initial, in the chip's text colour."""

    def __init__(self, initial, color, variant, side):
        super().__init__(initial)
        self.color, self.variant = color, variant
        self.setFixedSize(side, side)
        self.setAlignment(Qt.AlignmentFlag.AlignCenter)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        entry = variant_entry(self.color, self.variant)
        # On a filled chip the initial takes the chip's own colour; elsewhere the page's.
        initial = entry["background-color"] if self.variant == "filled" else useTheme().palette.background.paper
        side = self.width()
        self.setStyleSheet(f"background-color: {entry['color']}; color: {initial}; border-radius: {side // 2}px;"
                           f" font-size: {side // 2 + 1}px; font-weight: 600;")


class ChipIcon(QLabel):
    """A check mark in the chip's icon colour."""

    def __init__(self, color, variant, side):
        super().__init__()
        self.color, self.variant, self.side = color, variant, side
        self.setFixedSize(side, side)
        self.setStyleSheet("background: transparent;")
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        icon = variant_entry(self.color, self.variant)["classes"]["icon"]["color"]
        self.setPixmap(PyIconify(key="check", color=icon).pixmap(self.side, self.side))


class OwnDeleteControl(QToolButton):
    """A caller's delete control: a minus sign, coloured by the caller."""

    def __init__(self, color, variant):
        super().__init__()
        self.color, self.variant = color, variant
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        self.setIcon(PyIconify(key="minus", color=variant_entry(self.color, self.variant)["classes"]["icon"]["color"]))


class Section(QFrame):
    """Chips in every colour, variant and size, with avatars, icons and delete controls."""

    def __init__(self):
        super().__init__()
        self.deleted = State("")
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(10)
        grid.setVerticalSpacing(8)
        for column, (variant, size) in enumerate(VARIANTS, start=1):
            grid.addWidget(QLabel(f"{variant}, {size}"), 0, column)
        for row, color in enumerate(Chip.VALID_COLORS, start=1):
            grid.addWidget(QLabel(color), row, 0)
            for column, (variant, size) in enumerate(VARIANTS, start=1):
                side = 18 if size == "small" else 24
                extra = {}
                if column % 2:
                    extra["avatar"] = RoundAvatar(color[0].upper(), color, variant, side)
                else:
                    extra["icon"] = ChipIcon(color, variant, side - 6)
                chip = Chip(color.capitalize(), color=color, variant=variant, size=size, key=f"{color}/{variant}/{size}",
                            onDelete=self.report, **extra)
                grid.addWidget(chip, row, column, Qt.AlignmentFlag.AlignLeft)

        for column in range(1, len(VARIANTS) + 1):
            grid.setColumnStretch(column, 1)  # a wide window spreads the table rather than leaving a gap beside it

        others = QHBoxLayout()
        others.addWidget(Chip("#00897B", color="#00897B", onDelete=self.report, key="#00897B"))
        others.addWidget(Chip("#e91e63", color="#e91e63", variant="outlined", onDelete=self.report, key="#e91e63"))
        others.addWidget(Chip("Disabled", color="primary", disabled=True, onDelete=self.report))
        others.addWidget(Chip("Own control", color="secondary", variant="outlined",
                              deleteIcon=OwnDeleteControl("secondary", "outlined")))
        others.addWidget(Chip("No delete", color="info", variant="soft"))
        others.addStretch(1)
        grid.addLayout(others, len(Chip.VALID_COLORS) + 1, 0, 1, len(VARIANTS) + 1)
        self.status = QLabel()
        grid.addWidget(self.status, len(Chip.VALID_COLORS) + 2, 0, 1, len(VARIANTS) + 1)
        self.deleted.valueChanged.connect(self.show_deleted)
        self.show_deleted()

    def report(self, key):
        self.deleted.set_value(key)

    def show_deleted(self, *_):
        self.status.setText(f"onDelete: {self.deleted.value or '-'}")
