"""A settings window with one widget of every family, run as its own program on a real X display with the
accessibility bus on, for a screen reader's walk. Prints "ready" once it is shown and its grid is filled.

"Check" sends the form's verdicts, as an application would on submit; "Français" switches the language."""
import os
import sys

from qtpy.QtCore import Qt, QTimer
from qtpy.QtGui import QIcon, QPixmap
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QPushButton, QVBoxLayout, QWidget

from velkin import host_loop
from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.material.button import Button
from velkin.material.chart import ChartPolarArea, Fenlow
from velkin.material.chip import Chip
from velkin.material.dialog import Belmast, Dovrin
from velkin.material.form_provider import FormProvider
from velkin.material.grid import Marquen
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik
from velkin.material.pagination import Pagination
from velkin.material.select import Harvinet
from velkin.material.stacked import Stacked
from velkin.material.tabs import Tab, Tabs
from velkin.material.textfield import TextField
from velkin.material.tostrel import Tostrel
from velkin.material.widgets.slider import Slider


def row(*widgets):
    line = QWidget()
    layout = QHBoxLayout(line)
    layout.setContentsMargins(0, 0, 0, 0)
    for widget in widgets:
        layout.addWidget(widget)
    layout.addStretch(1)
    return line


def chevron():
    pixmap = QPixmap(12, 12)
    pixmap.fill(Qt.GlobalColor.gray)
    return QIcon(pixmap)


class Window(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Settings")
        self.header = Belmast(self, title="Settings")
        self.trail = Breadcrumbs(children=[Button(text="Home"), Button(text="Library"), QLabel("Books")],
                                 separator=chevron())
        self.tabs = Tabs(children=[Tab(label="General", key="general", children=[Button(text="Apply")]),
                                   Tab(label="About", key="about", children=[QLabel("Version 1")])],
                         fixedHeight=90)
        self.group = Tostrel(children=[Avatar(text=name, color="#1E88E5") for name in ("ann", "bob", "cy", "dee", "eve")])
        self.picture = Avatar(icon="check", color="primary")
        self.me = Avatar(text="Me", color="#8E44AD", onClick=lambda *a: None)
        self.chip = Chip("Python", key="py", color="primary", onDelete=lambda key: None)

        self.form = FormProvider(self)
        self.name = Sorvik("name", label="Name")
        self.terms = Pemrick("terms", label="I accept the terms")
        self.topics = RHFMultiCheckbox("topics", label="Topics", helperText="Pick any number", row=True,
                                       options=[{"label": "Qt", "value": "qt"}, {"label": "C++", "value": "cpp"}])
        self.photo = CalvetAvatar("photo", helperText="PNG or JPEG")
        self.cover = CalvetBox("cover")
        self.files = Calvet("files", helperText="Images only")
        self.form.register(self.name, self.terms, self.topics, self.photo, self.cover, self.files)
        self.check = Button(text="Check", variant="contained", color="primary")
        self.check.clicked.connect(self.send_verdicts)
        self.french = Button(text="Français")
        self.french.clicked.connect(lambda: i18n.set_language("fr"))

        self.volume = Slider(Qt.Orientation.Horizontal)
        self.volume.setMinimumWidth(200)
        volume_label = QLabel("Volume")
        volume_label.setBuddy(self.volume)

        self.grid = Marquen(State([self.cell(i) for i in range(6)]), columnCount=3, rowHeight=40)
        self.grid.setFixedHeight(90)
        self.stacked = Stacked(index=State(0), children=[row(TextField(label="Notes"))])
        self.bars = Fenlow(type="bar", series=[{"name": "Sales", "data": [3, 5, 2]}],
                           options={"categories": ["Jan", "Feb", "Mar"]}, title="Sales")
        self.polar = ChartPolarArea(series=[3, 5, 2], options={"labels": ["a", "b", "c"]}, title="Share")
        for chart in (self.bars, self.polar):
            chart.setFixedSize(260, 180)
        self.tags = Harvinet(children=[Chip("Qt", key="qt", size="small", onDelete=lambda key: None)])
        self.tags.setAccessibleName("Tags")
        self.tags.setFixedHeight(40)
        self.page = State(1)
        self.pagination = Pagination(count=10, page=self.page, showFirstButton=True, showLastButton=True,
                                     onChange=lambda _, page: self.page.set_value(page))
        self.actions = Dovrin(children=[Button(text="Cancel"), Button(text="Save", variant="contained")])

        layout = QVBoxLayout(self)
        for widget in (self.header, self.trail, self.tabs, row(self.group, self.picture, self.me, self.chip),
                       row(self.name), self.terms, self.topics, row(self.photo, self.cover, self.files),
                       row(self.check, self.french), row(volume_label, self.volume), self.grid, self.stacked,
                       row(self.bars, self.polar), self.tags, self.pagination, self.actions):
            layout.addWidget(widget)

    def cell(self, i):
        return lambda: Button(text=f"cell {i}")

    def send_verdicts(self):
        self.form.set_error("name", ["Name is required"])
        self.form.set_error("terms", ["Please accept the terms"])

    def hide_dialog(self):
        pass


def main():
    app = QApplication(sys.argv[:1])
    loop = host_loop.install(app)
    window = Window()
    window.resize(1100, int(os.environ.get("WINDOW_HEIGHT", "1500")))
    window.show()
    window.activateWindow()

    QTimer.singleShot(500, lambda: print("ready", flush=True))  # once the grid's cells are placed
    with loop:
        loop.run_forever()


if __name__ == "__main__":
    main()
