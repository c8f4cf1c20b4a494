"""Painted, jump-to-click and hollow-handle sliders."""

from qtpy.QtCore import Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QFrame, QGridLayout, QLabel, QSlider

from velkin.material.styles import useTheme
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider

TITLE = "Slider"


class Section(QFrame):
    """Painted, jump-to-click and hollow-handle sliders."""

    def __init__(self):
        super().__init__()
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)

        self.painted = Slider(Qt.Orientation.Horizontal)
        self.painted.setRange(0, 100)
        self.painted.setValue(40)
        self.painted.setMinimumWidth(220)

        self.vertical = Slider(Qt.Orientation.Vertical)
        self.vertical.setRange(0, 10)
        self.vertical.setValue(3)
        self.vertical.setFixedHeight(120)

        self.clickable = ClickableSlider(Qt.Orientation.Horizontal)
        self.clickable.setRange(0, 100)
        self.clickable.setValue(70)
        self.clickable.setTickPosition(QSlider.TickPosition.TicksBelow)
        self.clickable.setTickInterval(10)

        self.style_ = HollowHandleStyle({"groove.height": 4})
        self.hollow = QSlider(Qt.Orientation.Horizontal)
        self.hollow.setStyle(self.style_)  # the slider does not own its style
        self.hollow.setRange(0, 100)
        self.hollow.setValue(55)
        self.hollow.setFixedHeight(28)

        rows = [
            ("Slider", self.painted),
            ("Slider, vertical", self.vertical),
            ("ClickableSlider", self.clickable),
            ("HollowHandleStyle", self.hollow),
        ]
        self.values = []
        for i, (caption, widget) in enumerate(rows):
            label = QLabel(caption)
            label.setBuddy(widget)  # the slider's accessible name
            grid.addWidget(label, i, 0)
            if widget is self.vertical:
                grid.addWidget(widget, i, 1, Qt.AlignmentFlag.AlignLeft)
            else:
                grid.addWidget(widget, i, 1)
            value = QLabel()
            grid.addWidget(value, i, 2)
            widget.valueChanged.connect(lambda v, label=value: label.setText(str(v)))
            value.setText(str(widget.value()))
        grid.setColumnStretch(1, 1)

        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        # The hollow style takes its colours from its map; give it the theme's.
        palette = useTheme().palette
        self.style_.config["sub-page.color"] = QColor(palette.primary.main)
        rest = QColor(palette.text.primary)
        rest.setAlphaF(0.25)
        self.style_.config["add-page.color"] = rest
        self.style_.config["handle.color"] = QColor(palette.primary.main)
        self.hollow.update()
