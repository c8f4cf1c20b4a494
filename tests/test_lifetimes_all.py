"""Every widget family, built, shown, restyled, retranslated and destroyed again and again, leaves nothing behind:
nor when it is destroyed between a change and the event-loop turn that finishes it."""
import collections
import gc
import os
import random
import weakref

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent, QObject, Qt, Signal
from qtpy.QtWidgets import QLabel, QSlider, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.breadcrumbs import Breadcrumbs
from velkin.material.button import Button
from velkin.material.chart import ChartPolarArea, Fenlow
from velkin.material.chip import Chip
from velkin.material.dialog import Belmast, Dovrin
from velkin.material.grid import Marquen
from velkin.material.hook_form import Calvet, CalvetAvatar, CalvetBox, Pemrick, RHFMultiCheckbox, Sorvik
from velkin.material.pagination import Pagination
from velkin.material.select import Harvinet
from velkin.material.stacked import Stacked
from velkin.material.styles import useTheme
from velkin.material.tabs import Tab, Tabs
from velkin.material.tostrel import Tostrel
from velkin.material.widgets import ClickableSlider, HollowHandleStyle, Slider

# The sanitized build is many times slower; fewer rounds there still show a leak of one object per round.
SANITIZED = os.environ.get("VELKIN_SANITIZED") == "1"
ROUNDS = 40 if SANITIZED else 200
WARM_UP = 5
# A round that deletes mid-change leaks whole widgets when it leaks at all: fewer rounds show it.
MID_CHANGE_ROUNDS = 20 if SANITIZED else 50


class Form(QObject):
    stateSignal = Signal(object)


class Host(QWidget):
    """The window a round builds a family in; it keeps the States the family follows, each with another value."""

    def __init__(self):
        super().__init__()
        self.switches = []

    def state(self, value, other):
        state = State(value)
        self.switches.append((state, other))
        return state


class Dialog(QWidget):
    def hide_dialog(self):
        self.hide()


def nothing(*args):
    return None


def pagination(host):
    page = host.state(3, 5)
    w = Pagination(count=12, page=page, onChange=nothing, showFirstButton=True, showLastButton=True)
    page.set_value(7)  # a rebuild: the old items go with a deferred delete
    return w


def form_fields(host):
    form = Form(host)
    fields = [Sorvik("name", label="Name", type="int"), Pemrick("terms", label="Terms"),
              RHFMultiCheckbox("topics", options=[{"label": "Qt", "value": "qt"}], label="Topics"),
              CalvetAvatar("photo", helperText="PNG"), CalvetBox("cover"), Calvet("files", helperText="Images")]
    for field in fields:
        field.stateSignal = form.stateSignal
    form.stateSignal.emit({"field": "name", "error": True, "error_message": ["wrong"]})
    fields[0].set_value("12")
    return fields


def hollow_slider(host):
    slider = QSlider(Qt.Orientation.Horizontal)
    style = HollowHandleStyle({"groove.height": 4})
    style.setParent(slider)
    slider.setStyle(style)
    return slider


def grid(host):
    cells = host.state(*([lambda i=i: QLabel(f"cell {i}") for i in range(n)] for n in (6, 4)))
    return Marquen(cells, rowHeight=40, sm=3, md=3, lg=3, xl=3)


FAMILIES = {
    "pagination": pagination,
    "avatars": lambda host: [Avatar(text="ann", badge="success", onClick=nothing),
                             Avatar(icon=host.state(None, "close")),
                             Tostrel(children=[Avatar(text=t) for t in "abcde"])],
    "tabs": lambda host: Tabs(children=[Tab(label="Home", key="home", children=[QLabel("1")]),
                                        Tab(label="Files", key="files", children=[QLabel("2")])],
                              value=host.state("files", "home"), onChange=nothing),
    "chip": lambda host: Chip("label", avatar=Avatar(text="c"), onDelete=nothing, key="k"),
    "breadcrumbs": lambda host: Breadcrumbs(children=[QLabel("Home"), QLabel("Docs")], separator=">"),
    "dialog": lambda host: [Belmast(Dialog(host), title="Title"),
                            Dovrin(children=[Button(text="OK")], disableSpacing=host.state(False, True))],
    "form fields": form_fields,
    "sliders": lambda host: [Slider(Qt.Orientation.Horizontal), ClickableSlider(Qt.Orientation.Vertical),
                             hollow_slider(host)],
    "grid": grid,
    "stacked": lambda host: Stacked(index=host.state(1, 0), children=[QLabel("a"), QLabel("b")]),
    "charts": lambda host: [Fenlow(series=[{"name": "a", "data": [1, 2]}], options={"categories": ["x", "y"]},
                                   title="bars"),
                            ChartPolarArea(series=[3, 10, 5], options={"labels": ["a", "b", "c"]}, title="polar")],
    "multi-value input": lambda host: Harvinet(children=[Chip("x")], onChange=nothing),
}


def shown_family(build):
    """A host showing what `build` makes, and weak references to each widget made."""
    # The same random avatar colours each round: new ones would fill the painter's bounded cache of brushes.
    random.seed(0)
    host = Host()
    layout = QVBoxLayout(host)
    made = build(host)
    made = made if isinstance(made, list) else [made]
    for widget in made:
        layout.addWidget(widget)
    host.show()
    return host, [weakref.ref(widget) for widget in made]


def change_everything(host):
    useTheme().toggle_mode()
    i18n.set_language("fr" if i18n.language == "en" else "en")
    for state, other in host.switches:
        state.set_value(other)
    host.setLayoutDirection(Qt.LayoutDirection.RightToLeft)


def delete(host):
    host.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)


def one_round(build, settle):
    host, _ = shown_family(build)
    useTheme().toggle_mode()
    i18n.set_language("fr" if i18n.language == "en" else "en")
    settle()
    delete(host)


def deleted_mid_change(build, settle):
    """Deletes the family after a change and before the event-loop turn that restyles or places what changed."""
    host, wrappers = shown_family(build)
    settle()
    change_everything(host)
    delete(host)
    assert not shiboken6.isValid(host)
    settle()
    return wrappers


def counts():
    for _ in range(2):
        QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
        gc.collect()
    return collections.Counter(type(o).__name__ for o in gc.get_objects())


@pytest.fixture
def random_state():
    state = random.getstate()
    yield
    random.setstate(state)


def grown_by_rounds(run_round, rounds):
    """The Python types whose count grew over `rounds` rounds, after a few to warm up, and the last round's result."""
    counts()  # the first count fills caches of its own
    for _ in range(WARM_UP):
        last = run_round()  # held across the count, as the last round's is
    before = counts()
    for _ in range(rounds):
        last = run_round()
    after = counts()
    grown = {name: after[name] - before[name] for name in after if after[name] > before[name]}
    # A leak grows a count by about one per round; a few objects made once are no leak.
    return {name: n for name, n in grown.items() if n >= rounds // 10}, last


@pytest.mark.no_qt_log  # the records of Qt's messages would grow with each window shown
@pytest.mark.parametrize("family", FAMILIES)
def test_no_type_grows(family, settle, random_state):
    build = FAMILIES[family]
    grown, _ = grown_by_rounds(lambda: one_round(build, settle), ROUNDS)
    assert grown == {}


@pytest.mark.no_qt_log
@pytest.mark.parametrize("family", FAMILIES)
def test_deleted_between_a_change_and_the_next_turn_nothing_is_kept(family, settle, random_state):
    build = FAMILIES[family]
    grown, wrappers = grown_by_rounds(lambda: deleted_mid_change(build, settle), MID_CHANGE_ROUNDS)
    assert grown == {}
    assert [ref() for ref in wrappers if ref() is not None] == []
