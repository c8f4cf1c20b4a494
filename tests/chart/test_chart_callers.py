"""What hostile but legal callers do to either chart: options Qt does not know, constructions that
fail half-way, slots that re-enter a restyle, and texts Qt cannot hold."""
import gc

import pytest
from qtpy.QtWidgets import QWidget

from velkin.hooks import State
from velkin.material.chart.fenlow import Fenlow
from velkin.material.chart.quandel import ChartPolarArea
from velkin.material.styles import useTheme

ONE = [{"name": "A", "data": [1, 2, 3]}]
CHARTS = {"bar": (Fenlow, {"series": ONE}), "polar": (ChartPolarArea, {"series": [1, 2, 3]})}


@pytest.mark.parametrize("kind", CHARTS)
def test_qt_properties_by_name_work_and_a_typo_is_refused(qtbot, kind):
    cls, data = CHARTS[kind]
    w = cls(**data, minimumWidth=300, toolTip="tip")
    qtbot.addWidget(w)
    assert (w.minimumWidth(), w.toolTip()) == (300, "tip")
    with pytest.raises(AttributeError, match="'colour' is not a Qt property or a signal"):
        cls(**data, colour="red")


# An option the Qt base refuses, and a step that fails once part of the chart is built.
@pytest.mark.parametrize(
    "kind, failing",
    [("bar", {"colour": "red"}), ("bar", {"options": {"categories": 5}}),
     ("polar", {"colour": "red"}), ("polar", {"series": [1, "x"]})],
)
def test_a_failed_construction_leaves_nothing_in_the_parent(qtbot, kind, failing):
    cls, data = CHARTS[kind]
    parent = QWidget()
    qtbot.addWidget(parent)
    with pytest.raises((AttributeError, TypeError)):
        cls(**(data | failing), parent=parent)
    gc.collect()
    assert parent.findChildren(cls) == []
    useTheme().toggle_mode()  # reaches no half-built chart


REENTER = r"""
import sys
from qtpy.QtGui import QBrush, QColor
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.chart.fenlow import Fenlow
from velkin.material.chart.quandel import ChartPolarArea
from velkin.material.styles import useTheme
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
w = Fenlow(series=[{"name": "A", "data": [1]}]) if sys.argv[1] == "bar" else ChartPolarArea(series=[1, 2])
axis = w.chart.axes()[0]
calls = []
# Made once: the binding turns a Qt enum into a SystemError rather than a
# RecursionError near the recursion limit.
red = QBrush(QColor("#ff0000"))
def reenter():
    # Every restyle gives the labels their theme colour back, which calls this
    # again. Once the limit is reached the steps left on the way back out each
    # start a descent of their own, so they stop here.
    if reported:
        return
    calls.append(1)
    axis.setLabelsBrush(red)
    w._set_stylesheet()
axis.labelsBrushChanged.connect(reenter)
useTheme().toggle_mode()
axis.labelsBrushChanged.disconnect(reenter)
print(sorted(set(reported)), len(calls) > 50)
useTheme().toggle_mode()
print(axis.labelsBrush().color().name() == w.chart.legend().labelBrush().color().name())
"""


@pytest.mark.parametrize("kind", CHARTS)
def test_a_slot_that_re_enters_the_restyle_ends_in_recursion_error(run_program, kind):
    assert run_program(REENTER, kind).splitlines() == ["['RecursionError'] True", "True"]


@pytest.mark.parametrize(
    "kind, texts",
    [
        ("bar", dict(series=[{"name": "a\ud800", "data": [1]}], options={"categories": ["\udfff"]}, title="t\ud83d")),
        ("bar", dict(series=ONE, title=State("\udc00"), dir="\ud800", type="\ud800", key="\ud800")),
        ("polar", dict(series=[1, 2], options={"labels": ["\ud800", "b"]}, title="t\ud800")),
        ("polar", dict(series=[1], title=lambda: "\ud800", dir="\ud800", key="\udfff")),
    ],
)
def test_lone_surrogates_are_taken_as_qt_takes_them(qtbot, kind, texts):
    w = CHARTS[kind][0](**texts)
    qtbot.addWidget(w)
    useTheme().toggle_mode()
    w.resize(200, 150)
    assert not w.grab().isNull()


@pytest.mark.parametrize("kwargs, name", [(dict(height="24\ud800"), "'height'"),
                                          (dict(options={"colors": ["\udfff"]}), "'options[\"colors\"]'")])
def test_a_size_or_colour_with_a_lone_surrogate_is_refused_like_any_other_text(qapp, kwargs, name):
    with pytest.raises(ValueError) as info:
        ChartPolarArea(**kwargs)
    assert str(info.value).startswith(f"velkin.material.chart.quandel: invalid value for {name}")
