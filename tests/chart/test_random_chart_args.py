"""Any mix of argument values and types either builds a chart that works (themes, languages, keys, the wheel
and paints report nothing) or is refused with a Python error naming an argument.

The charts adopt no widget of their caller's but the parent they are put in."""
import gc

import shiboken6
from hypothesis import HealthCheck, example, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent, QPoint, QPointF, Qt
from qtpy.QtGui import QBrush, QColor, QWheelEvent
from qtpy.QtWidgets import QApplication, QWidget

from velkin.i18n import i18n
from velkin.hooks import State
from velkin.material.chart.fenlow import Fenlow
from velkin.material.chart.quandel import ChartPolarArea
from velkin.material.styles import useTheme

number = st.one_of(st.integers(-(10**20), 10**20), st.floats(allow_nan=True), st.booleans(), st.just(10**400))
anything = st.one_of(
    st.none(), st.booleans(), number, st.text(max_size=4),
    st.sampled_from(["barPercent", "line", "#ff0000", "240px", "\ud800", "a\udfffb", "24\ud800"]),
    st.lists(number, max_size=4), st.tuples(number), st.dictionaries(st.text(max_size=3), number, max_size=2),
    st.just(lambda: "t"), st.just(print),
)
entry = st.one_of(
    anything,
    st.fixed_dictionaries({"name": st.one_of(st.text(max_size=4), anything),
                           "data": st.one_of(st.lists(anything, max_size=5), anything)}),
)
text = st.one_of(st.text(max_size=4), st.sampled_from(["\ud800", "x\udfff"]), anything)
bar_args = {
    "dir": text, "type": text, "series": st.one_of(anything, st.lists(entry, max_size=4)),
    "width": anything, "height": anything, "key": text, "title": anything,
    "options": st.one_of(anything, st.fixed_dictionaries(
        {"categories": st.one_of(anything, st.lists(text, max_size=4))})),
}
polar_args = {
    "dir": text, "series": st.one_of(anything, st.lists(number, max_size=6)), "width": anything,
    "height": anything, "key": text, "title": anything,
    "options": st.one_of(anything, st.fixed_dictionaries({
        "labels": st.one_of(anything, st.lists(text, max_size=4)),
        "colors": st.one_of(anything, st.lists(st.sampled_from(["#ff0000", "red", "nonsense"]), max_size=3))})),
}


def maybe_states(draw_from):
    """Any subset of the arguments, each plain or held in a State, and what is done with the chart."""
    arguments = st.fixed_dictionaries({}, optional={k: st.one_of(v, v.map(State)) for k, v in draw_from.items()}
                                      | {"parent": st.just("parent"), "reenter": st.just(True)})
    return st.tuples(arguments, st.sampled_from([None, object(), "\ud800", -1, [object()]]))


def reenter_restyle(w, caught):
    """Every restyle of `w` sets its labels' colour once more, until the recursion limit stops it."""
    chart = getattr(w, "chart", None)  # a bar chart without data has none
    if chart is None or not chart.axes():
        return
    axis, red = chart.axes()[0], QBrush(QColor("#ff0000"))

    def again():
        if caught:  # the limit was reached: the steps left on the way out must not start new descents
            return
        axis.setLabelsBrush(red)
        w._set_stylesheet()

    axis.labelsBrushChanged.connect(again)


def build_and_drive(qtbot, cls, drawn):
    kwargs, unusable = drawn
    kwargs = dict(kwargs)
    reenter = kwargs.pop("reenter", False)
    parent = QWidget()
    sibling = cls(parent=parent)
    if kwargs.get("parent") == "parent":
        kwargs["parent"] = parent
    try:
        w = cls(**kwargs)
    except Exception as e:
        assert isinstance(e, (TypeError, ValueError)) and not isinstance(e, UnicodeError), e
        assert any(f"'{name}" in str(e) for name in kwargs), e
        # A failed chart leaves its parent as it was.
        gc.collect()
        assert shiboken6.isValid(parent) and parent.findChildren(cls) == [sibling]
        return
    try:
        with qtbot.capture_exceptions() as caught:
            if reenter:
                reenter_restyle(w, caught)
            useTheme().toggle_mode()
        assert {kind for kind, _, _ in caught} <= {RecursionError}
        for held in kwargs.values():
            if isinstance(held, State):
                held.value = unusable
        with qtbot.capture_exceptions() as caught:
            i18n.set_language("fr")
            for shown in (w, parent):
                shown.resize(200, 150)
                shown.grab()  # paints the chart, with its sibling when they share the parent
            qtbot.keyClick(w, Qt.Key.Key_Down)
            centre = QPointF(100, 75)
            QApplication.sendEvent(w, QWheelEvent(centre, centre, QPoint(), QPoint(0, -120), Qt.MouseButton.NoButton,
                                                  Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase, False))
            i18n.set_language("en")
        assert not caught, caught
    finally:
        w.deleteLater()
        parent.deleteLater()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
        useTheme().toggle_mode()  # reaches no deleted chart


SETTINGS = settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])


@SETTINGS
@given(maybe_states(bar_args))
@example(({"series": [{"name": "a\ud800", "data": [1]}], "reenter": True, "parent": "parent"}, None))
@example(({"series": [{"name": "A", "data": [1]}], "title": State("T"), "parent": "parent"}, object()))
@example(({"series": [{"name": "A", "data": [1]}], "options": {"categories": 5}, "parent": "parent"}, None))
def test_bar_chart_works_or_refuses_an_argument_by_name(qtbot, capsys, drawn):
    build_and_drive(qtbot, Fenlow, drawn)
    capsys.readouterr()


@SETTINGS
@given(maybe_states(polar_args))
@example(({"series": [1, 2], "options": {"labels": ["\ud800"]}, "reenter": True, "parent": "parent"}, None))
@example(({"series": [1, 2], "title": State("T"), "parent": "parent"}, object()))
@example(({"series": [1, "x"], "parent": "parent"}, None))
def test_polar_chart_works_or_refuses_an_argument_by_name(qtbot, drawn):
    build_and_drive(qtbot, ChartPolarArea, drawn)
