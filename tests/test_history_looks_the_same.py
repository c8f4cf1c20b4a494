"""A widget that lived through live changes (theme mode, language, layout direction, and a prop or State that it
follows) paints, and reads to assistive technology, exactly like the same widget built afresh in the end state.

Each family is built inside a window in light mode, English, left to right; a drawn sequence of changes is made
live, the window is settled and grabbed; then the same widgets are built afresh in the end state, from the same
random seed, and grabbed too. HYPOTHESIS_PROFILE=explore draws many more sequences."""
import os
import random
from dataclasses import dataclass
from typing import Any, Callable

import pytest
from hypothesis import HealthCheck, example, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QObject, QPoint, Qt, Signal
from qtpy.QtGui import QAccessible, QColor
from qtpy.QtWidgets import QApplication, QLabel, QSlider, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.i18n.use_translation import translate
from velkin.material import (Avatar, Belmast, Breadcrumbs, Button, Calvet, CalvetAvatar, CalvetBox, ChartPolarArea,
                             Chip, ClickableSlider, Dovrin, Fenlow, Harvinet, HollowHandleStyle, Marquen, Pagination,
                             Pemrick, PyIconify, RHFMultiCheckbox, Slider, Sorvik, Stacked, Tab, Tabs, Tostrel)
from velkin.material.styles import useTheme

LTR, RTL = Qt.LayoutDirection.LeftToRight, Qt.LayoutDirection.RightToLeft

# Antialiasing may round an edge differently when the same shape is drawn at another moment: a few pixels may be
# off by a few levels per channel, and a handful by more. A shape that moved or a colour that changed is more.
CHANNEL_SLACK = 16
PIXELS_OFF = 8
ANY_OFF = 200


# ---------------------------------------------------------------- the families


class Form(QObject):
    stateSignal = Signal(object)


class Dialog(QWidget):
    def hide_dialog(self):
        self.hide()


class SteadyBars(Fenlow):
    """Draws its bar colours from the seeded `random` among colours that read in both modes: the chart's own draw
    is made among the shades of the mode it is built in, and keeps them when the mode changes, by design. Its bars
    stand at once: a grab must not catch them growing."""

    COLOURS = ["#1976d2", "#2e7d32", "#d32f2f", "#ed6c02", "#0288d1"]

    def __init__(self, **props):
        super().__init__(**props)
        self.chart.setAnimationOptions(self.chart.AnimationOption.NoAnimation)

    def _get_unique_color(self):
        return random.choice(self.COLOURS)


@dataclass
class Family:
    build: Callable[[Any, QWidget], list]  # (value, window) -> the widgets to lay out, and what keeps them going
    values: Any = None  # a strategy for the prop or State the family follows, or None
    initial: Any = None  # the value of the explicit examples
    change: Callable[[list, Any], None] | None = None  # sets the value live on what `build` made
    size: tuple[int, int] = (560, 300)


def through_state(make):
    """A family that follows a `State`: `make(state, window)` builds with it; the change sets its value."""

    def build(value, window):
        state = State(value)
        made = make(state, window)
        made.append(state)  # kept alive with the widgets, last in the list
        return made

    return build


def set_state(made, value):
    made[-1].set_value(value)


def pagination(value, window):
    count, page = State(value[0]), State(value[1])
    return [Pagination(count=count, page=page, showFirstButton=True, showLastButton=True),
            Pagination(count=count, page=page, shape="rounded", variant="outlined", color="primary"), count, page]


def set_pages(made, value):
    made[-2].set_value(value[0])
    made[-1].set_value(value[1])


def avatars(value, window):
    return [Avatar(text="ann"), Avatar(icon="close", color="primary"), Avatar(text="Bo", customText=True,
                                                                            badge="success"),
            Avatar(text=State(lambda: translate("Avatar")), customText=True, variant="rounded", onClick=print)]


def tabs(state, window):
    return [Tabs(children=[Tab(label="Home", key="home", children=[QLabel("home page")]),
                           Tab(label=lambda: translate("Tab {number}").replace("{number}", "2"), key="two",
                               icon=PyIconify("check"), children=[QLabel("second page")])],
                 value=state)]


def chips(value, window):
    return [Chip(label="Qt", avatar=Avatar(text="q"), onDelete=print, key="k"),
            Chip(label="outlined", color="primary", variant="outlined", size="small", onDelete=print),
            Chip(label="icon", icon=QLabel("*"), color="secondary"),
            Chip(label=lambda: translate("Images"), onDelete=print)]


def breadcrumbs(value, window):
    return [Breadcrumbs(children=[QLabel("Home"), QLabel("Docs"), QLabel("Page")]),
            Breadcrumbs(children=[QLabel("Home"), QLabel("Docs")], separator=">"),
            Breadcrumbs(children=[QLabel("Home"), QLabel("Docs")], separator=PyIconify("arrow-right"))]


def dialog_row(value, window):
    spacing, actions = State(value[0]), State(actions_for(value[1]))
    return [Dovrin(children=actions, disableSpacing=spacing), spacing, actions]


def actions_for(count):
    return [Button(text=text, variant="contained" if text == "OK" else "text") for text in ["Cancel", "Retry", "OK"][:count]]


def set_actions(made, value):
    made[-2].set_value(value[0])
    made[-1].set_value(actions_for(value[1]))


def dialog_header(value, window):
    return [Belmast(Dialog(window), title="Title"), Belmast(Dialog(window), title=lambda: translate("Images"))]


def form_fields(value, window):
    form = Form(window)
    fields = [Sorvik("name", label="Name"), Sorvik("mail", label="Mail", helperText="Work address"),
              Pemrick("terms", label="Terms"),
              RHFMultiCheckbox("topics", options=[{"label": "Qt", "value": "qt"}, {"label": "C", "value": "c"}],
                               label="Topics"),
              CalvetAvatar("photo", helperText="PNG"), CalvetBox("cover"), Calvet("files", helperText="Images")]
    for field in fields:
        field.stateSignal = form.stateSignal
    report(fields + [form], value)
    return fields + [form]


def report(made, error):
    """The form reports the name field valid (None) or wrong (the message)."""
    made[-1].stateSignal.emit({"field": "name", "error": error is not None, "error_message": [error]})


def sliders(value, window):
    hollow = QSlider(Qt.Orientation.Horizontal)
    style = HollowHandleStyle()
    style.setParent(hollow)
    hollow.setStyle(style)
    made = [Slider(Qt.Orientation.Horizontal), ClickableSlider(Qt.Orientation.Horizontal), hollow]
    for slider in made:
        slider.setValue(value)
    return made


def set_slider_values(made, value):
    for slider in made:
        slider.setValue(value)


def stacked(state, window):
    return [Stacked(index=state, children=[QLabel("first page"), QLabel("second page"), QLabel("third page")])]


def bar_chart(value, window):
    return [SteadyBars(series=[{"name": "a", "data": [1, 3]}, {"name": "b", "data": [2, 1]}],
                       options={"categories": ["x", "y"]}, title="bars")]


def polar_chart(value, window):
    return [ChartPolarArea(series=[3, 10, 5], options={"labels": ["a", "b", "c"], "colors": ["#1976d2"]},
                           title="polar")]


def multi_value_input(value, window):
    return [Harvinet(children=[Chip(label="x", onDelete=print), Avatar(text="y")], onChange=print)]


def grid(value, window):
    state = State(grid_cells(value))
    return [Marquen(state, rowHeight=40, sm=3, md=3, lg=3, xl=3), state]


def grid_cells(count):
    return [lambda i=i: Button(text=f"cell {i}") for i in range(count)]


def set_grid_cells(made, count):
    made[-1].set_value(grid_cells(count))


FAMILIES = {
    "pagination": Family(pagination, st.tuples(st.integers(1, 12), st.integers(1, 12)), (9, 3), set_pages),
    "avatar": Family(avatars),
    "tostrel": Family(lambda value, window: [Tostrel(children=[Avatar(text=t) for t in "abcde"])]),
    "tabs": Family(through_state(tabs), st.sampled_from(["home", "two"]), "home", set_state),
    "chip": Family(chips),
    "breadcrumbs": Family(breadcrumbs),
    "dovrin": Family(dialog_row, st.tuples(st.booleans(), st.integers(1, 3)), (False, 2), set_actions),
    "belmast": Family(dialog_header),
    "form fields": Family(form_fields, st.sampled_from([None, "wrong", "too short"]), "wrong", report,
                          size=(560, 640)),
    "sliders": Family(sliders, st.integers(0, 99), 30, set_slider_values),
    "grid": Family(grid, st.integers(1, 8), 6, set_grid_cells, size=(560, 200)),
    "stacked": Family(through_state(stacked), st.integers(0, 2), 1, set_state),
    "bar chart": Family(bar_chart, size=(520, 360)),
    "polar chart": Family(polar_chart, size=(420, 360)),
    "multi-value input": Family(multi_value_input),
}


# ---------------------------------------------------------------- the world the widgets live in


@dataclass
class World:
    mode: str = "light"
    language: str = "en"
    direction: Qt.LayoutDirection = LTR
    value: Any = None

    def enter(self):
        useTheme().set_mode(self.mode)
        i18n.set_language(self.language)
        QApplication.setLayoutDirection(self.direction)


def apply(step, world, made, family, settle):
    kind, what = step
    if kind == "mode":
        if what == "toggle":
            useTheme().toggle_mode()
        else:
            useTheme().set_mode(what)
        world.mode = useTheme().mode
    elif kind == "language":
        i18n.set_language(what)
        world.language = what
    elif kind == "direction":
        QApplication.setLayoutDirection(what)
        world.direction = what
    elif kind == "value":
        family.change(made, what)
        world.value = what
    elif kind == "settle":
        settle()


def steps_for(family):
    kinds = [st.tuples(st.just("mode"), st.sampled_from(["light", "dark", "toggle"])),
             st.tuples(st.just("language"), st.sampled_from(["en", "fr", "vi"])),
             st.tuples(st.just("direction"), st.sampled_from([LTR, RTL])),
             st.tuples(st.just("settle"), st.none())]
    if family.values is not None:
        kinds.append(st.tuples(st.just("value"), family.values))
    return st.lists(st.one_of(kinds), min_size=1, max_size=6)


def window_of(family, value, seed):
    random.seed(seed)
    window = QWidget()
    layout = QVBoxLayout(window)
    made = family.build(value, window)
    for widget in made:
        if isinstance(widget, QWidget):
            layout.addWidget(widget)
    window.setFixedSize(*family.size)
    return window, made


def shown(window, qtbot, settle):
    with qtbot.waitExposed(window):
        window.show()
    focused = QApplication.focusWidget()
    if focused is not None:
        focused.clearFocus()  # only one of two windows could show it
    settle()


def differing_pixels(a, b):
    """The pixels of two same-sized images that differ by more than CHANNEL_SLACK in some channel, and how many
    differ at all."""
    a, b = a.convertToFormat(a.Format.Format_ARGB32), b.convertToFormat(b.Format.Format_ARGB32)
    far, near = [], 0
    for y in range(a.height()):
        row_a, row_b = bytes(a.constScanLine(y))[:4 * a.width()], bytes(b.constScanLine(y))[:4 * b.width()]
        if row_a == row_b:
            continue
        for x in range(a.width()):
            pa, pb = row_a[4 * x:4 * x + 4], row_b[4 * x:4 * x + 4]
            if pa != pb:
                near += 1
                if max(abs(i - j) for i, j in zip(pa, pb)) > CHANNEL_SLACK:
                    far.append((x, y, QColor.fromRgba(a.pixel(x, y)).name(), QColor.fromRgba(b.pixel(x, y)).name()))
    return far, near


def assert_same_picture(lived, fresh, keep_at):
    a, b = lived.grab().toImage(), fresh.grab().toImage()
    assert a.size() == b.size()
    if a == b:
        return
    far, near = differing_pixels(a, b)
    if len(far) > PIXELS_OFF or near > ANY_OFF:
        a.save(str(keep_at / "lived.png"))
        b.save(str(keep_at / "fresh.png"))
    assert len(far) <= PIXELS_OFF and near <= ANY_OFF, (len(far), near, far[:10])


def accessible_names(window):
    """What assistive technology reads in the window: the role, name and place of every object it shows."""
    found = []

    def walk(node):
        for i in range(node.childCount()):
            child = node.child(i)
            if child is None or not child.isValid() or child.state().invisible:
                continue
            where = child.rect().topLeft() - window.mapToGlobal(QPoint(0, 0))
            found.append((str(child.role()), child.text(QAccessible.Text.Name), where.x(), where.y()))
            walk(child)

    walk(QAccessible.queryAccessibleInterface(window))
    return sorted(found)


@pytest.fixture
def directions():
    yield
    QApplication.setLayoutDirection(LTR)


@pytest.fixture
def random_state():
    state = random.getstate()
    yield
    random.setstate(state)


# Cheap enough for every run; HYPOTHESIS_PROFILE=explore draws many more.
EXAMPLES = 60 if os.environ.get("HYPOTHESIS_PROFILE") == "explore" else 10


def history(family):
    """A seed for the random colours, the value the widgets are built with, and the changes made live."""
    values = family.values if family.values is not None else st.none()
    return st.tuples(st.integers(0, 2 ** 16), values, steps_for(family))


@pytest.mark.parametrize("name", FAMILIES)
def test_a_widget_that_lived_through_changes_looks_like_one_built_after_them(name, qtbot, settle, directions,
                                                                           random_state, tmp_path):
    family = FAMILIES[name]

    # Every family goes right to left at least once, whatever is drawn.
    @example((0, family.initial, [("direction", RTL)]))
    @example((1, family.initial, [("mode", "dark"), ("direction", RTL), ("language", "vi")]))
    @settings(max_examples=EXAMPLES, deadline=None, suppress_health_check=list(HealthCheck))
    @given(history(family))
    def check(drawn):
        seed, value, steps = drawn
        world = World(value=value)
        world.enter()
        lived, made = window_of(family, value, seed)
        shown(lived, qtbot, settle)
        for step in steps:
            apply(step, world, made, family, settle)
        settle()

        world.enter()
        fresh, kept = window_of(family, world.value, seed)
        shown(fresh, qtbot, settle)
        try:
            assert_same_picture(lived, fresh, tmp_path)
            assert accessible_names(lived) == accessible_names(fresh)
        finally:
            for window in (lived, fresh):
                window.close()
                window.deleteLater()
            settle()
            World().enter()

    check()
