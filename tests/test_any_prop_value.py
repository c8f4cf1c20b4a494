"""Any value for any constructor prop of any widget is either refused as the widget is built, with a TypeError,
ValueError or LookupError whose message names the prop (or the config key), or it works: the widget shows,
paints, follows a theme and a language change and back, takes a keystroke and a wheel turn, and nothing prints
a traceback or reaches an exception hook on the way.

One row per constructor: (constructor, required arguments, props). A new prop is one more name in its row."""
import gc
import random
import re
import reprlib
import sys
import traceback

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QObject, QPoint, QPointF, Qt
from qtpy.QtGui import QColor, QIcon, QPixmap, QWheelEvent
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QApplication, QLabel, QSlider, QStackedLayout, QTableView, QToolButton, QWidget

from velkin import host_loop
from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material import (Avatar, Belmast, Breadcrumbs, Button, Calvet, CalvetAvatar, CalvetBox, ChartPolarArea,
                             Chip, ClickableSlider, Dovrin, Fenlow, Harvinet, HollowHandleStyle,
                             IconButton, Marquen, MarquenModel, Pagination, Pemrick, PyIconify, RHFMultiCheckbox,
                             Slider, SliderHandle, Sorvik, Stacked, StyledItem, Tab, Tabs, Tostrel, Upload,
                             UploadAvatar, UploadBox)
from velkin.material.form_provider import FormProvider
from velkin.material.styles import useTheme

made = []  # every object the current example made, deleted once it is over


def kept(thing):
    made.append(thing)
    return thing


def made_by(build):
    """Draws a new Qt object (the application runs while examples are drawn), deleted after the example. What
    it makes may draw random colours: the draw leaves `random` as it found it, as hypothesis asks."""

    def make():
        state = random.getstate()
        try:
            return kept(build())
        finally:
            random.setstate(state)

    return st.builds(make)


class Fresh:
    """A required argument made anew for each example."""

    def __init__(self, build):
        self.build = build


class Hostile:
    """A value whose named dunders raise something no widget should let through as it is, while the widget is
    built and driven (`armed`); hypothesis may read it freely when it draws and reports it."""

    armed = False

    def __init__(self, broken):
        self.broken = broken

    def _raise(self, *_):
        if Hostile.armed:
            raise RuntimeError(f"hostile {self.broken}")
        return object.__repr__(self)

    def __repr__(self):
        return f"Hostile({self.broken})"


def hostile(*broken):
    namespace = {name: Hostile._raise for name in broken}
    if "__eq__" in broken:
        namespace["__hash__"] = object.__hash__
    return type("Hostile_" + "_".join(b.strip("_") for b in broken), (Hostile,), namespace)(broken)


def named(function, name):
    function.__name__ = function.__qualname__ = name
    return function


CALLABLES = [
    named(lambda *a: None, "takes_any"), named(lambda: None, "takes_none"), named(lambda a: "x", "takes_one"),
    named(lambda a, b, c: None, "takes_three"), named(lambda *a: 3, "gives_int"), named(lambda *a: "x", "gives_text"),
    named(lambda *a: kept(QLabel("made")), "gives_widget"), print,
]
widgets = st.one_of(made_by(QWidget), made_by(lambda: QLabel("x")), made_by(QToolButton),
                    made_by(lambda: Avatar(text="a")), made_by(lambda: QSlider(Qt.Orientation.Horizontal)))
WORDS = [
    "", "x", "0", "-1", "40", "40px", "1e400", "nan", "int", "float", "primary", "secondary", "error", "default",
    "standard", "inherit", "small", "medium", "large", "circular", "rounded", "square", "text", "outlined",
    "contained", "soft", "filled", "fullWidth", "scrollable", "left", "right", "top", "bottom", "start", "end",
    "horizontal", "vertical", "flex-start", "flex-end", "barPercent", "line", "auto", "close", "/", ">",
    "#1E88E5", "#fff", "#zzzzzz", "#12345", "red", "rgb(1, 2, 3)", "transparent", "missing.png", ":/none.png",
    "\udc80", "a\ud83d", "\x00", "é" * 300,
]


class TooLongForStr:
    """Stands for 10**5000 while drawing (whose str() passes Python's digit limit, and so would hypothesis's
    report of the draw); `resolved` puts the number in its place."""

    def __repr__(self):
        return "10**5000"


def resolved(value):
    if isinstance(value, TooLongForStr):
        return 10**5000
    if isinstance(value, State) and isinstance(value.value, TooLongForStr):
        value.value = 10**5000
    return value


HUGE = [2**31, -2**31 - 1, 2**63, 2**64 + 1, -2**63 - 1, 10**400, TooLongForStr()]

leaf = st.one_of(
    st.none(), st.booleans(), st.integers(-3, 60), st.sampled_from(HUGE), st.floats(), st.text(max_size=6),
    st.sampled_from(WORDS), st.binary(max_size=3),
)
plain = st.one_of(
    leaf, st.lists(leaf, max_size=3), st.tuples(leaf, leaf), st.dictionaries(st.text(max_size=3), leaf, max_size=2),
    st.sampled_from(CALLABLES), widgets,
    st.sampled_from(["__str__", "__repr__", "__len__", "__bool__", "__eq__", "__iter__", "__index__",
                     "__float__"]).map(hostile),
    st.just(hostile("__str__", "__repr__")),
)

# Values typical for a prop of that name, beside the broad ones.
TYPICAL = {
    "children": st.one_of(
        st.lists(made_by(lambda: QLabel("a")), max_size=2),
        st.lists(st.sampled_from("ab").flatmap(lambda key: made_by(lambda: Tab(label=key, key=key))), max_size=2),
        st.lists(made_by(lambda: Avatar(text="a")), max_size=4),
    ),
    "options": st.sampled_from([
        {"categories": ["a", "b"]}, {"xaxis": {"categories": ["a", 3]}}, {"labels": ["a", "b"], "colors": ["red"]},
        {"colors": [QColor("blue"), 0xFF0000, "nope"]}, [{"label": "a", "value": 1}, {"label": "b", "value": 2}],
        [{"label": "a"}], ["a", "b"],
    ]),
    "series": st.sampled_from([[{"name": "a", "data": [1, 2]}], [{"name": 3, "data": ["x"]}], [1, 2.5, 3],
                               [{"data": [float("nan")]}], [float("inf")]]),
    "model": st.lists(st.sampled_from([
        lambda: QLabel("cell"), {"component": QLabel, "renderProps": {"text": "c"}}, 3, "x", {"component": 3},
        lambda: 3, lambda: None,
    ]), max_size=3).map(State),
    "data": st.sampled_from([[[1, 2], [3]], [[2**70]], [[]], [["a"]]]),
    "config": st.dictionaries(
        st.sampled_from(["groove.height", "sub-page.color", "add-page.color", "handle.color", "handle.ring-width",
                         "handle.hollow-radius", "handle.margin", "handle.size", "other"]),
        plain, max_size=2),
    "index": st.sampled_from([0, 1, -1, 5]).map(State) | st.sampled_from([0, 1, -1]),
    "orientation": st.sampled_from([Qt.Orientation.Horizontal, Qt.Orientation.Vertical, Qt.AlignmentFlag.AlignLeft]),
    "stackingMode": st.sampled_from(list(QStackedLayout.StackingMode)),
    "icon": st.one_of(st.builds(QIcon), st.builds(lambda: PyIconify("close")), st.just("close"), made_by(QWidget)),
    "startIcon": st.one_of(st.builds(QIcon), st.builds(lambda: QPixmap(4, 4))),
    "accept": st.sampled_from([{"image/*": []}, {"text/plain": [".txt"]}, {"x-no/such": []}, {"image/*": [3]}]),
    "files": st.sampled_from([["/tmp/a.png"], ["a", "b"], [3]]),
    "value": st.sampled_from(["a", "1", "", "1e400", "inf", "/tmp/none.png"]),
}


def value_for(prop):
    broad = st.one_of(plain, plain.map(State))
    return st.one_of(TYPICAL[prop], broad) if prop in TYPICAL else broad


def in_slider(style):
    slider = QSlider(Qt.Orientation.Horizontal)
    slider.setStyle(style)
    slider._kept_style = style
    return slider


def in_table(thing):
    view = QTableView()
    if isinstance(thing, MarquenModel):
        view.setModel(thing)
    else:
        view.setModel(MarquenModel(None, [[1, 2], [3, 4]]))
        view.setItemDelegate(thing)
    view._kept = thing
    return view


# (constructor, required arguments (a Fresh one made for each example), props, what shows it: None for itself)
ROWS = [
    (Avatar, {}, "alt badge borderWidth color children classes component customText imgProps icon key mediumBadge "
                 "onClick size sizes slotProps slots src srcSet sx variant text", None),
    (Tostrel, {}, "children classes component componentsProps max renderSurplus slotProps slots spacing sx total "
                  "variant", None),
    (Breadcrumbs, {}, "children classes component expandText itemsAfterCollapse itemsBeforeCollapse maxItems "
                      "separator slotProps slots sx", None),
    (Fenlow, {}, "dir type series width height options key title", None),
    (ChartPolarArea, {}, "dir series width height options key title", None),
    (Chip, {"label": "x"}, "label avatar children classes clickable color component deleteIcon disabled icon key "
                           "onDelete size skipFocusWhenDisabled sx variant", None),
    (Belmast, {}, "parent title align", None),
    (Dovrin, {}, "children classes disableSpacing sx ref", None),
    (StyledItem, {}, "parent model", in_table),
    (MarquenModel, {"parent": None, "data": []}, "parent data", in_table),
    (Marquen, {"model": Fresh(lambda: State([]))}, "model columnCount rowHeight skeleton sm md lg xl", None),
    (CalvetAvatar, {"name": "f"}, "name value multiple maxSize onDrop onChange helperText height", None),
    (CalvetBox, {"name": "f"}, "name value multiple helperText", None),
    (Calvet, {"name": "f"}, "name value thumbnail multiple maxSize onDrop onDelete onRemove onRemoveAll onUpload "
                            "helperText", None),
    (Pemrick, {"name": "f"}, "name value checked label error helperText", None),
    (RHFMultiCheckbox, {"name": "f"}, "name label options row spacing helperText sx", None),
    (Sorvik, {"name": "f"}, "name key label value defaultValue type field multiline options spacing InputProps "
                            "helperText placeholder", None),
    (Pagination, {}, "boundaryCount classes color count defaultPage disabled getItemAriaLabel hideNextButton "
                     "hidePrevButton onChange page renderItem shape showFirstButton showLastButton siblingCount size "
                     "sx variant", None),
    (Harvinet, {}, "parent label onChange children sx variant defautLine size", None),
    (Stacked, {}, "id key index stackingMode children", None),
    (Tabs, {}, "justifyContent orientation value onChange fullWidth fixedHeight minWidth children sx action "
               "allowScrollButtonsMobile aria_label aria_labelledby centered classes component indicatorColor "
               "scrollButtons selectionFollowsFocus slotProps slots TabIndicatorProps TabScrollButtonProps textColor "
               "variant visibleScrollbar", None),
    (SliderHandle, {"parent": Fresh(lambda: kept(QSlider(Qt.Orientation.Horizontal)))}, "parent",
     lambda handle: handle.parentWidget() or handle),
    (Slider, {}, "orientation parent", None),
    (ClickableSlider, {}, "orientation parent", None),
    (HollowHandleStyle, {}, "config", in_slider),
    (Button, {}, "text size variant color sx disabled selected startIcon parent", None),
    (IconButton, {}, "icon size variant color disabled onClick parent", None),
    (Tab, {}, "label icon iconPosition key children parent", None),
    (FormProvider, {}, "parent", lambda provider: None),
    (Upload, {}, "multiple accept files error helperText parent", None),
    (UploadBox, {}, "files error multiple accept parent", None),
    (UploadAvatar, {}, "value onChange file error parent", None),
]


# Words of the messages' own wording, which name a prop only when quoted ("invalid value for 'x'").
WORDING = {"type", "value", "key", "name", "size", "text", "index", "file", "error", "label", "icon", "data"}


def names_a_prop(message, props, values):
    """Whether the refusal names one of the props given, or a key of a config map given: quoted, indexed
    ("options[1]", 'config["groove.height"]'), or as a word of a fixed message ("label is required", "Each
    element in children must be a QWidget")."""
    names = list(props)
    for value in values:
        if isinstance(value, dict):
            names += [key for key in value if isinstance(key, str)]
    return any(re.search(rf"""['"]{re.escape(name)}['"]|\b{re.escape(name)}\[|^{re.escape(name)} """, message)
               or name not in WORDING and re.search(rf"\b{re.escape(name)}\b", message) for name in names)


def drive(built, show):
    """Shows, paints, toggles the theme and the language and back, types a key and turns the wheel."""
    host = show(built) if show else built
    widget = host if isinstance(host, QWidget) else None
    top = widget.window() if widget is not None else None
    if widget is not None:
        made.append(host)
        top.show()
        host_loop.settle()
        top.grab()
    for step in (useTheme().toggle_mode, useTheme().toggle_mode,
                 lambda: i18n.set_language("fr"), lambda: i18n.set_language("en")):
        step()
        host_loop.settle()
    if widget is not None:
        QTest.keyClick(widget, Qt.Key.Key_A)
        host_loop.settle()
        centre = QPointF(widget.width() / 2, widget.height() / 2)
        wheel = QWheelEvent(centre, QPointF(widget.mapToGlobal(centre.toPoint())), QPoint(0, 0), QPoint(0, -120),
                            Qt.MouseButton.NoButton, Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase,
                            False)
        QApplication.sendEvent(widget, wheel)
        host_loop.settle()
        top.grab()
        top.hide()


def dispose(built):
    for thing in [built, *reversed(made)]:
        if isinstance(thing, QObject) and shiboken6.isValid(thing) and thing.parent() is None:
            shiboken6.delete(thing)
    made.clear()
    host_loop.settle()


def described(arguments):
    """The arguments as a text for a report, even where a value's repr raises or passes the digit limit."""
    armed, Hostile.armed = Hostile.armed, False
    try:
        return ", ".join(f"{name}={reprlib.repr(value)}" for name, value in arguments.items())
    except ValueError:
        return ", ".join(f"{name}=<{type(value).__name__}>" for name, value in arguments.items())
    finally:
        Hostile.armed = armed


class Reports:
    """What reached sys.excepthook or sys.unraisablehook (errors in slots, events and finalizers)."""

    def __init__(self):
        self.seen = []

    def __enter__(self):
        self.hooks = sys.excepthook, sys.unraisablehook
        sys.excepthook = lambda kind, error, trace: self.seen.append(
            f"{kind.__name__}: {error}\n" + "".join(traceback.format_tb(trace)))
        sys.unraisablehook = lambda report: self.seen.append(f"unraisable {report.exc_type.__name__}: "
                                                             f"{report.exc_value} in {report.object!r}")
        return self

    def __exit__(self, *_):
        sys.excepthook, sys.unraisablehook = self.hooks


@pytest.mark.parametrize("cls, required, props, show", ROWS, ids=[row[0].__name__ for row in ROWS])
def test_any_prop_value_is_refused_by_name_or_works(qtbot, capfd, settle, cls, required, props, show):
    props = props.split()
    examples = 6 + len(props) // 2

    @settings(max_examples=examples, deadline=None, suppress_health_check=list(HealthCheck))
    @given(st.data())
    def example(data):
        chosen = data.draw(st.lists(st.sampled_from(props), min_size=1, max_size=3, unique=True), label="props")
        given_values = {prop: resolved(data.draw(value_for(prop), label=prop)) for prop in chosen}
        arguments = {**{k: v.build() if isinstance(v, Fresh) else v for k, v in required.items()}, **given_values}
        capfd.readouterr()
        built = None
        Hostile.armed = True
        try:
            with Reports() as reports:
                try:
                    built = cls(**arguments)
                except (TypeError, ValueError, LookupError) as error:
                    assert names_a_prop(str(error), chosen, [arguments[p] for p in chosen]), \
                        f"{cls.__name__}({described(arguments)}) refused without naming a prop: {error!r}"
                    error = None
                    gc.collect()  # what the refused construction made, which the error's traceback kept alive
                    return
                drive(built, show)
            printed = capfd.readouterr().err
            assert not reports.seen and "Traceback" not in printed and "Error" not in printed, \
                f"{cls.__name__}({described(arguments)}) built, then reported: {reports.seen} {printed[-2000:]}"
        finally:
            Hostile.armed = False
            dispose(built)

    example()
