"""Any mix of argument values and types either builds a chart or raises a Python error."""
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.hooks import State
from velkin.material.chart.fenlow import Fenlow
from velkin.material.chart.quandel import ChartPolarArea
from velkin.material.styles import useTheme

number = st.one_of(st.integers(-(10**20), 10**20), st.floats(allow_nan=True), st.booleans(), st.just(10**400))
anything = st.one_of(
    st.none(), st.booleans(), number, st.text(max_size=4), st.sampled_from(["barPercent", "line", "#ff0000", "240px"]),
    st.lists(number, max_size=4), st.tuples(number), st.dictionaries(st.text(max_size=3), number, max_size=2),
    st.just(lambda: "t"), st.just(print),
)
entry = st.one_of(
    anything,
    st.fixed_dictionaries({"name": st.one_of(st.text(max_size=4), anything),
                           "data": st.one_of(st.lists(anything, max_size=5), anything)}),
)
text = st.one_of(st.text(max_size=4), anything)
bar_args = {
    "dir": text, "type": text, "series": st.one_of(anything, st.lists(entry, max_size=4)),
    "width": anything, "height": anything, "key": text, "title": anything,
    "options": st.one_of(anything, st.fixed_dictionaries(
        {"categories": st.one_of(anything, st.lists(st.text(max_size=3), max_size=4))})),
}
polar_args = {
    "dir": text, "series": st.one_of(anything, st.lists(number, max_size=6)), "width": anything,
    "height": anything, "key": text, "title": anything,
    "options": st.one_of(anything, st.fixed_dictionaries({
        "labels": st.one_of(anything, st.lists(st.text(max_size=3), max_size=4)),
        "colors": st.one_of(anything, st.lists(st.sampled_from(["#ff0000", "red", "nonsense"]), max_size=3))})),
}


def maybe_states(draw_from):
    """Any subset of the arguments, each plain or held in a State."""
    return st.fixed_dictionaries({}, optional={k: st.one_of(v, v.map(State)) for k, v in draw_from.items()})


def build_and_drive(cls, kwargs):
    try:
        w = cls(**kwargs)
    except Exception:
        return
    try:
        useTheme().toggle_mode()
        w.resize(200, 150)
        w.grab()  # paints the chart
    finally:
        w.deleteLater()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
        useTheme().toggle_mode()  # reaches no deleted chart


SETTINGS = settings(max_examples=60, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])


@SETTINGS
@given(maybe_states(bar_args))
def test_bar_chart_never_crashes(qapp, capsys, kwargs):
    build_and_drive(Fenlow, kwargs)
    capsys.readouterr()


@SETTINGS
@given(maybe_states(polar_args))
def test_polar_chart_never_crashes(qapp, kwargs):
    build_and_drive(ChartPolarArea, kwargs)
