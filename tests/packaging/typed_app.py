"""A small application typed throughout: one of every widget family and every service a user calls, for the type
checkers in strict mode (and run offscreen, so that what the checkers accept also works)."""

import os
from collections.abc import Callable

from qtpy.QtCharts import QChart
from qtpy.QtCore import QSize, Qt
from qtpy.QtWidgets import QApplication, QDialog, QLabel, QSlider, QStackedLayout, QVBoxLayout, QWidget

import velkin
from velkin import host_loop
from velkin.common.overload import singledispatchmethod
from velkin.gallery import IMAGES
from velkin.hooks import State, useState
from velkin.i18n import i18n, translate
from velkin.i18n.use_translation import TEXTS
from velkin.material import (
    Avatar, Belmast, Breadcrumbs, Button, Calvet, CalvetAvatar, CalvetBox, ChartPolarArea, Chip, ClickableSlider, Dovrin,
    Fenlow, Harvinet, HollowHandleStyle, HSpacer, IconButton, Iconify, Marquen, Pagination, Pemrick, PyIconify,
    RHFMultiCheckbox, Slider, Sorvik, Stacked, Tab, Tabs, Tostrel,
)
from velkin.material.form_provider import FormProvider
from velkin.material.styles import useTheme


class Page(QLabel):
    def __init__(self, name: str) -> None:
        super().__init__(f"The {name} page")
        self._name = name


class Scaled:
    """A user class whose method picks its body by the type of its argument."""

    @singledispatchmethod
    def scale(self, value: object) -> str:
        return "unknown"

    @scale.register
    def _(self, value: int) -> str:
        return f"{value * 2}"


class Confirm(QDialog):
    def __init__(self) -> None:
        super().__init__()
        cancel = Button(text="Cancel", variant="text", size="small")
        delete = Button(text="Delete", variant="contained", color="error")
        close = IconButton(icon=Iconify("close"), size="small", onClick=self.reject)
        delete.clicked.connect(self.accept)
        layout = QVBoxLayout(self)
        layout.addWidget(Belmast(self, title="Delete?"))
        layout.addWidget(Dovrin(children=[cancel, delete, close], disableSpacing=State(False)))

    def hide_dialog(self) -> None:
        self.reject()


def build(window: QWidget) -> list[QWidget]:
    theme = useTheme()
    primary: str = theme.palette.primary.main
    theme.signal.changed.connect(lambda: print("theme:", theme.mode))
    TEXTS["fr"]["Files"] = "Fichiers"
    label: str = translate("Files")

    page, set_page = useState(1)
    count = State(20)
    total: int = count.value + page.value
    pages = Pagination(count=count, page=page, onChange=lambda _, p: set_page(p), shape="rounded", size="small",
                       variant="outlined", color="primary")
    pages.pageChanged.connect(print)

    avatars: list[QWidget] = [
        Avatar(text="ada", color=primary, size=56, variant="rounded", onClick=lambda: print("ada")),
        Avatar(src=os.path.join(IMAGES, "portrait-1.png"), badge="success", size=QSize(40, 40)),
        Avatar(icon=PyIconify("check", color="#FFFFFF"), color="primary"),
        Tostrel(children=[Avatar(text=t) for t in ("ann", "bob", "cy", "dee")], spacing="small"),
    ]

    key = State[str | None]("files")
    tabs = Tabs(children=[Tab(label="Home", key="home", icon=PyIconify("plus"), iconPosition="start",
                              children=[QLabel("Welcome")]),
                          Tab(label=label, key="files", children=QLabel("Files"))],
                value=key, onChange=key.set_value, orientation="horizontal", textColor="secondary")

    deleted: list[object] = []
    chip = Chip("Python", color="#1E88E5", variant="soft", size="small", key="py", onDelete=deleted.append)
    trail = Breadcrumbs(children=[QLabel("Home"), QLabel("Profile")], separator=">")

    form = FormProvider(window)
    name = Sorvik("name", label="Name")
    age = Sorvik("age", label="Age", type="int")
    topics = RHFMultiCheckbox("topics", label="Topics", options=[{"label": "Qt", "value": "qt"}])
    terms = Pemrick("terms", label="I accept")
    photo = CalvetAvatar("photo")
    files = CalvetBox("files")
    upload = Calvet("upload")
    form.register(name, age, topics, terms, photo, files, upload)
    form.set_error("name", ["Name is required"])
    form.clear_error("name")
    age.set_value("36")
    print(form.values.get("age"))

    painted = Slider(Qt.Orientation.Horizontal)
    painted.setRange(0, 100)
    jumping = ClickableSlider(Qt.Orientation.Vertical, window)
    jumping.clicked.connect(print)
    style = HollowHandleStyle({"groove.height": 4})
    hollow = QSlider(Qt.Orientation.Horizontal)
    hollow.setStyle(style)
    window.setProperty("style", style)  # kept alive with the window

    factories: list[Callable[[], QWidget]] = [lambda: QLabel("one"), lambda: QLabel("two")]
    cells = State[list[object]]([*factories, {"component": QLabel, "renderProps": {"text": "three"}}])
    grid = Marquen(cells, rowHeight=40, sm=2, md=3)
    index = State(0)
    stack = Stacked(index=index, stackingMode=QStackedLayout.StackingMode.StackAll,
                    children=[Page("profile"), Page("settings")])
    stack.show_child(Page, "settings")

    sales = Fenlow(type="bar", title="Sales", series=[{"name": "Online", "data": [44, 55, 41]}],
                   options={"categories": ["Jan", "Feb", "Mar"]})
    sales.chart.setAnimationOptions(QChart.AnimationOption.NoAnimation)
    wind = ChartPolarArea(series=[14, 23.5, 21, 17], options={"labels": ["N", "E", "S", "W"]}, title="Wind")
    tags = Harvinet(children=[Chip(label="Qt", color="primary", size="small"), HSpacer()], onChange=print)

    print(velkin.__version__, total, Scaled().scale(2), Scaled().scale("x"))
    i18n.set_language("fr")
    theme.toggle_mode()
    theme.set_mode("light")
    return [pages, *avatars, tabs, chip, trail, name, age, topics, terms, photo, files, upload, painted, jumping,
            hollow, grid, stack, sales, wind, tags]


def main() -> None:
    app = QApplication.instance() or QApplication([])
    host_loop.install(app)
    window = QWidget()
    layout = QVBoxLayout(window)
    for widget in build(window):
        layout.addWidget(widget)
    dialog = Confirm()
    dialog.show()
    window.show()
    host_loop.settle()
    i18n.set_language("en")


if __name__ == "__main__":
    main()
