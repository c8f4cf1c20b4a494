"""A settings window such as an application would build, with every widget family in it."""
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QHBoxLayout, QLabel, QSlider, QVBoxLayout, QWidget

from velkin.hooks import State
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
from velkin.material.py_iconify import PyIconify
from velkin.material.select import Harvinet
from velkin.material.spacer import HSpacer
from velkin.material.stacked import Stacked
from velkin.material.tabs import Tab, Tabs
from velkin.material.textfield import TextField
from velkin.material.tostrel import Tostrel
from velkin.material.typography import Typography
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider


def line(*widgets, stretch=True):
    row = QWidget()
    layout = QHBoxLayout(row)
    layout.setContentsMargins(0, 0, 0, 0)
    for widget in widgets:
        layout.addWidget(widget)
    if stretch:
        layout.addStretch(1)
    return row


def labelled(text, control):
    label = QLabel(text)
    label.setBuddy(control)
    return line(label, control, stretch=False)


class AppWindow(QWidget):
    """Records what each control does in `acted`, as (what, value)."""

    def __init__(self):
        super().__init__()
        self.acted = []
        act = self.record
        self.resize(1100, 1700)
        layout = QVBoxLayout(self)

        self.header = Belmast(self, title="Settings")

        self.trail = Breadcrumbs(children=[self.button("Home"), self.button("Library"), Typography(text="Books")])

        self.tab_button = self.button("Apply")
        self.tabs = Tabs(children=[Tab(label="General", key="general", children=[self.tab_button]),
                                   Tab(label="Advanced", key="advanced", children=[QLabel("Nothing here")]),
                                   Tab(label="About", key="about", children=[QLabel("Version 1")])],
                         onChange=act("tab"), fixedHeight=110)

        self.group = Tostrel(children=[Avatar(text=name, color="#1E88E5", onClick=act(f"avatar {name}"))
                                       for name in ("ann", "bob", "cy", "dee", "eve")])
        self.me = Avatar(src="", icon=PyIconify(key="check"), color="primary", onClick=act("me"))
        self.chip = Chip("Python", key="py", onDelete=act("delete chip"))

        self.form = FormProvider(self)
        self.name = Sorvik("name", label="Name")
        self.age = Sorvik("age", label="Age", type="int")
        self.terms = Pemrick("terms", label="I accept the terms")
        self.topics = RHFMultiCheckbox("topics", options=[{"label": "Qt", "value": "qt"},
                                                          {"label": "C++", "value": "cpp"}], row=True)
        self.photo = CalvetAvatar("photo")
        self.cover = CalvetBox("cover")
        self.files = Calvet("files")
        self.form.register(self.name, self.age, self.terms, self.topics, self.photo, self.cover, self.files)

        self.slider = Slider(Qt.Orientation.Horizontal)
        self.clickable = ClickableSlider(Qt.Orientation.Horizontal)
        self.hollow = QSlider(Qt.Orientation.Horizontal)
        self.hollow_style = HollowHandleStyle()
        self.hollow.setStyle(self.hollow_style)
        self.hollow.setFixedHeight(28)
        for slider in (self.slider, self.clickable, self.hollow):
            slider.setRange(0, 100)
            slider.setValue(50)
            slider.setMinimumWidth(200)

        self.cells = State([self.cell(i) for i in range(6)])
        self.grid = Marquen(self.cells, columnCount=3, rowHeight=44)
        self.grid.setFixedHeight(110)

        self.page = State(0)
        self.stacked = Stacked(index=self.page, children=[self.stack_page("one"), self.stack_page("two")])

        series = [{"name": "Sales", "data": [3, 5, 2]}]
        self.bars = Fenlow(type="bar", series=series, options={"categories": ["a", "b", "c"]}, title="Sales")
        self.polar = ChartPolarArea(series=[3, 5, 2], options={"labels": ["a", "b", "c"]}, title="Share")
        for chart in (self.bars, self.polar):
            chart.setFixedSize(300, 220)

        self.tags = Harvinet(children=[Chip("Qt", key="qt", size="small", onDelete=act("delete tag")),
                                       Chip("Rust", key="rust", size="small", onDelete=act("delete tag")), HSpacer()],
                             onChange=act("tags"))
        self.tags.setFixedHeight(44)

        self.pages = State(1)
        self.pagination = Pagination(count=10, page=self.pages, showFirstButton=True, showLastButton=True,
                                     onChange=lambda _, page: (self.pages.set_value(page), act("page")(page)))

        self.cancel, self.save = self.button("Cancel"), self.button("Save", variant="contained")
        self.actions = Dovrin(children=[self.cancel, self.save])

        for widget in (self.header, self.trail, self.tabs, line(self.group, self.me, self.chip),
                       line(self.name, self.age), self.terms, self.topics, line(self.photo, self.cover, self.files),
                       line(labelled("Volume", self.slider), labelled("Balance", self.clickable),
                            labelled("Speed", self.hollow)),
                       self.grid, self.stacked, line(self.bars, self.polar), labelled("Tags", self.tags), self.pagination,
                       self.actions):
            layout.addWidget(widget)

    def record(self, what):
        return lambda *args: self.acted.append((what, args[-1] if args else None))

    def button(self, text, **props):
        button = Button(text=text, **props)
        button.clicked.connect(lambda: self.acted.append(("button", text)))
        return button

    def cell(self, i):
        return lambda: self.button(f"cell {i}")

    def stack_page(self, name):
        page = QWidget()
        page.setObjectName(name)
        field = TextField(label=f"Notes {name}")
        layout = QHBoxLayout(page)
        layout.addWidget(field)
        layout.addWidget(self.button(f"Send {name}"))
        return page

    def hide_dialog(self):
        self.acted.append(("close", None))
