"""Avatars: image, text and icon avatars, badges, and a group of five."""

import os

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QGridLayout, QHBoxLayout, QLabel, QWidget

from velkin.hooks import State
from velkin.i18n.use_translation import translate
from velkin.material.avatar import Avatar
from velkin.material.py_iconify import PyIconify
from velkin.material.tostrel import Tostrel

TITLE = "Avatars"

IMAGES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "images")
PORTRAIT_1 = os.path.join(IMAGES, "portrait-1.png")
PORTRAIT_2 = os.path.join(IMAGES, "portrait-2.png")


def line(*widgets):
    row = QWidget()
    layout = QHBoxLayout(row)
    layout.setContentsMargins(0, 0, 0, 0)
    layout.setSpacing(12)
    for widget in widgets:
        layout.addWidget(widget, 0, Qt.AlignmentFlag.AlignVCenter)
    layout.addStretch(1)
    return row


class Section(QFrame):
    """Avatars in their main configurations."""

    def __init__(self):
        super().__init__()
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)
        white = "#FFFFFF"
        rows = [
            ("image", line(Avatar(src=PORTRAIT_1, size=56), Avatar(src=PORTRAIT_2, size=40),
                           Avatar(src=PORTRAIT_1, size=32), Avatar(src=PORTRAIT_2, size=24))),
            ("text", line(Avatar(text="john"), Avatar(text="Mary", color="#1E88E5"),
                          Avatar(text="OK", customText=True, size=56, color="#8E44AD"),
                          # a callable text follows the language switch
                          Avatar(text=State(lambda: translate("Page")), customText=True, size=56, color="#16A085"))),
            ("icon", line(Avatar(icon=PyIconify("check", color=white), color="success"),
                          Avatar(icon=PyIconify("plus", color=white), color="primary", variant="rounded"),
                          Avatar(icon=PyIconify("close", color=white), color="error", variant="square"),
                          Avatar(icon=PyIconify("minus", color=white)))),
            ("badges", line(Avatar(text="ann", badge="success"), Avatar(text="bob", badge="error", size=56),
                            Avatar(src=PORTRAIT_1, size=56, badge=PORTRAIT_2, mediumBadge=True),
                            Avatar(icon=PyIconify("check", color=white), color="info", badge="warning"))),
            ("group of five", line(Tostrel(children=[Avatar(src=PORTRAIT_1), Avatar(text="carl", color="#E67E22"),
                                                     Avatar(src=PORTRAIT_2), Avatar(text="dora"),
                                                     Avatar(text="eve")]))),
        ]
        for i, (caption, widget) in enumerate(rows):
            grid.addWidget(QLabel(caption), i, 0)
            grid.addWidget(widget, i, 1)
