"""Breadcrumb trails with text and icon separators."""

from qtpy.QtWidgets import QFrame, QLabel, QVBoxLayout

from velkin.material.breadcrumbs import Breadcrumbs

TITLE = "Breadcrumbs"


def link(text):
    return QLabel(f"<u>{text}</u>")


class Section(QFrame):
    def __init__(self):
        super().__init__()
        layout = QVBoxLayout(self)
        layout.addWidget(Breadcrumbs(children=[link("Home"), link("Catalog"), link("Accessories"), QLabel("Belts")]))
        layout.addWidget(Breadcrumbs(children=[link("Home"), link("Settings"), QLabel("Profile")], separator=">"))
        layout.addWidget(Breadcrumbs(children=[link("Docs"), QLabel("Install")], sx={"background-color": "transparent"}))
