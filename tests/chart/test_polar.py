"""ChartPolarArea: arguments, axes, the filled area and theme changes."""
import gc
import inspect
import math

import pytest
import shiboken6
from qtpy.QtCharts import QAreaSeries, QCategoryAxis, QChartView, QPolarChart, QValueAxis
from qtpy.QtCore import QCoreApplication, QEvent, QPointF, Qt
from qtpy.QtGui import QColor
from qtpy.QtWidgets import QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.chart import ChartPolarArea as from_package
from velkin.material.chart import quandel
from velkin.material.chart.quandel import ChartPolarArea
from velkin.material.styles import useTheme

from chart_helpers import contrast_ratio, name


def area(w):
    (series,) = w.chart.series()
    assert isinstance(series, QAreaSeries)
    return series


def points(w):
    return [(p.x(), p.y()) for p in area(w).upperSeries().points()]


def label_ends(w):
    return [(label, w.angular_axis.endValue(label)) for label in w.angular_axis.categoriesLabels()]


def test_class_and_signature():
    assert ChartPolarArea.__bases__ == (QWidget,) and from_package is ChartPolarArea
    params = list(inspect.signature(ChartPolarArea.__init__).parameters.values())[1:]
    assert [(p.name, p.default, p.annotation) for p in params[:7]] == [
        ("dir", "ltr", "str"), ("series", [], "List[int]"), ("width", None, "Optional[Union[str, int]]"),
        ("height", None, "Optional[Union[str, int]]"), ("options", None, "Optional[Dict]"), ("key", None, "str"),
        ("title", None, "Optional[Union[State, str, Callable]]"),
    ]
    assert [p.kind for p in params[7:]] == [inspect.Parameter.VAR_POSITIONAL, inspect.Parameter.VAR_KEYWORD]
    for attr in ("math", "QChart", "QBarSet", "QBarSeries", "QBarCategoryAxis", "State", "useTheme"):
        assert hasattr(quandel, attr), attr


@pytest.mark.parametrize(
    "kwargs, message",
    [
        (dict(dir=None), "Argument 'dir' has incorrect type (expected str, got NoneType)"),
        (dict(series=None), "Argument 'series' has incorrect type (expected list, got NoneType)"),
        (dict(series=(1, 2)), "Argument 'series' has incorrect type (expected list, got tuple)"),
        (dict(options=[]), "Argument 'options' has incorrect type (expected dict, got list)"),
        (dict(key=5), "Argument 'key' has incorrect type (expected str, got int)"),
        (dict(key=5, options=[], series=None), "Argument 'series' has incorrect type (expected list, got NoneType)"),
    ],
)
def test_rejected_arguments(qapp, kwargs, message):
    with pytest.raises(TypeError) as caught:
        ChartPolarArea(**kwargs)
    assert str(caught.value) == message


def test_no_arguments(polar):
    w = polar()
    assert isinstance(w.layout(), QVBoxLayout) and w.layout().contentsMargins().left() == 0
    assert isinstance(w.chart, QPolarChart) and isinstance(w.chart_view, QChartView)
    assert w.layout().itemAt(0).widget() is w.chart_view and w.chart_view.chart() is w.chart
    assert w.options == {} and w.labels == [] and w.series == []
    assert isinstance(w.angular_axis, QCategoryAxis) and w.angular_axis.categoriesLabels() == []
    assert (w.angular_axis.min(), w.angular_axis.max()) == (0, 360)
    assert w.angular_axis.labelsFont().family() == "Arial" and w.angular_axis.labelsFont().pointSize() == 10
    assert isinstance(w.radial_axis, QValueAxis)
    assert (w.radial_axis.min(), w.radial_axis.max(), w.radial_axis.tickCount()) == (0, 120, 5)
    assert w.radial_axis.labelFormat() == "%d"
    assert points(w) == [] and w.chart.title() == ""
    assert w.chart.legend().alignment() == Qt.AlignmentFlag.AlignBottom and w.chart.legend().isVisible()
    assert area(w).attachedAxes() == [w.angular_axis, w.radial_axis]
    assert QPolarChart.axisPolarOrientation(w.angular_axis) == QPolarChart.PolarOrientation.PolarOrientationAngular
    assert QPolarChart.axisPolarOrientation(w.radial_axis) == QPolarChart.PolarOrientation.PolarOrientationRadial


def test_three_values_with_labels(polar):
    w = polar(series=[3, 10, 5], options={"labels": ["a", "b", "c"]})
    # the outline closes on the first value at 360 degrees
    assert points(w) == [(0, 3), (120, 10), (240, 5), (360, 3)]
    assert label_ends(w) == [("a", 0), ("b", 120), ("c", 240)]
    assert w.angular_axis.labelsPosition() == QCategoryAxis.AxisLabelsPosition.AxisLabelsPositionOnValue
    assert (w.radial_axis.min(), w.radial_axis.max()) == (0, pytest.approx(12))
    assert area(w).lowerSeries() is None


def test_one_value_fills_the_circle(polar):
    assert points(polar(series=[4])) == [(0, 4), (360, 4)]


@pytest.mark.parametrize("series", [[0, 0], [-5, -1], [0]])
def test_no_positive_value_gets_the_empty_range(polar, series):
    w = polar(series=series)
    assert (w.radial_axis.min(), w.radial_axis.max()) == (0, 120)


@pytest.mark.parametrize(
    "series, top",
    [
        ([math.nan, 3], 3.6), ([3, math.nan], 3.6), ([math.inf, 3], 3.6), ([2, -math.inf, 3, math.nan], 3.6),
        ([math.nan], 120), ([math.nan, -1], 120),
    ],
)
def test_values_without_a_finite_number_are_passed_over_for_the_range(polar, series, top):
    w = polar(series=series)
    assert (w.radial_axis.min(), w.radial_axis.max()) == (0, pytest.approx(top))


@pytest.mark.parametrize(
    "options, n, colour",
    [
        ({"colors": ["#ff0000", "#00ff00"]}, 3, "#ff0000"),
        ({"colors": ["#ff0000", "#00ff00"]}, 2, "#00ff00"),
        ({"colors": ["#0000ff"]}, 5, "#0000ff"),
        ({"colors": []}, 2, None),  # no colour to cycle through: the palette's primary colour
        ({}, 2, None),
    ],
)
def test_area_colour(polar, options, n, colour):
    w = polar(series=list(range(1, n + 1)), options=options)
    expected = colour or name(useTheme().palette.primary.main)
    assert area(w).brush().color().name() == area(w).pen().color().name() == expected
    assert area(w).pen().width() == 0


@pytest.mark.parametrize("mode, shade", [("light", "main"), ("dark", "darker")])
def test_the_theme_colour_reads_on_the_paper_of_both_modes(qtbot, polar, mode, shade):
    # The first palette colour, in palette order, that keeps 3:1 when the mode changes under the area.
    useTheme().set_mode(mode)
    colour = QColor(getattr(useTheme().palette.primary, shade))
    w = polar(series=[4, 8, 6, 9], options={"labels": ["N", "E", "S", "W"]})
    assert area(w).brush().color() == colour
    w.resize(360, 360)
    with qtbot.waitExposed(w):
        w.show()
    for _ in range(2):
        image = w.grab().toImage()
        centre = w.chart_view.mapFromScene(w.chart.mapToPosition(QPointF(0, 2), area(w)))
        assert image.pixelColor(centre) == colour
        assert contrast_ratio(colour, QColor(useTheme().palette.background.paper)) >= 3
        useTheme().toggle_mode()


FICKLE = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.chart.quandel import ChartPolarArea

class Fickle(list):
    # Two colours when first asked (the check goes through them), none after: the area finds no entry.
    asked = 0

    def __len__(self):
        Fickle.asked += 1
        return 2 if Fickle.asked == 1 else 0

w = ChartPolarArea(series=[1, 2, 3], options={"colors": Fickle(["#ff0000", "#00ff00"])})
print(w.chart.series()[0].brush().color().name())
"""


def test_a_colour_list_that_changes_its_length_is_read_once(run_program):
    assert run_program(FICKLE) == "#1976d2\n"


def test_sizes_and_title(polar):
    w = polar(series=[1], width=0, height=None, title="")
    assert w.minimumWidth() == 0 and w.maximumHeight() > 10000 and w.chart.title() == ""
    w = polar(series=[1], width=240, height="180px", title="Plain")
    assert (w.minimumWidth(), w.maximumWidth(), w.minimumHeight(), w.maximumHeight()) == (240, 240, 180, 180)
    assert w.chart.title() == "Plain"
    assert polar(title=State("Live")).chart.title() == "Live"
    assert polar(title=lambda: "Called").chart.title() == "Called"
    assert polar(series=[1], width="", height=0).maximumWidth() > 10000


Q = "velkin.material.chart.quandel"
COLOURS = "list of colours (a QColor, a Qt.GlobalColor, a colour name or an RGB int) | None"
SIZES = "a size from 0 to 16777215 pixels, as an int or a text such as '240px'"


class NoTruth:
    def __bool__(self):
        raise RuntimeError("no truth value")


@pytest.mark.parametrize("kwargs, error, message", [
    (dict(series=[1, "x", 3]), TypeError, "invalid type for 'series[1]': expected int | float, got str ('x')"),
    (dict(series=[None]), TypeError, "invalid type for 'series[0]': expected int | float, got NoneType (None)"),
    (dict(width="wide"), ValueError, f"invalid value for 'width': 'wide' (expected {SIZES})"),
    (dict(width=-1), ValueError, f"invalid value for 'width': -1 (expected {SIZES})"),
    (dict(height=2**31), ValueError, f"invalid value for 'height': 2147483648 (expected {SIZES})"),
    (dict(height=10**400), ValueError, "invalid value for 'height': 1000000000"),
    (dict(width=240.0), TypeError, "invalid type for 'width': expected int | str | None, got float (240.0)"),
    (dict(width=True), TypeError, "invalid type for 'width': expected int | str | None, got bool (True)"),
    (dict(options={"labels": "NESW"}), TypeError,
     "invalid type for 'options[\"labels\"]': expected list of str | None, got str ('NESW')"),
    (dict(options={"labels": ["N", 2]}), TypeError, "invalid type for 'options[\"labels\"]': expected list of str"),
    (dict(options={"colors": 5}), TypeError, f"invalid type for 'options[\"colors\"]': expected {COLOURS}, got int (5)"),
    (dict(options={"colors": "red"}), TypeError, f"invalid type for 'options[\"colors\"]': expected {COLOURS}"),
    (dict(options={"colors": ["red", "#zzzzzz"]}), ValueError,
     f"invalid value for 'options[\"colors\"]': ['red', '#zzzzzz'] (expected {COLOURS})"),
    (dict(options={"colors": [None]}), TypeError, "invalid type for 'options[\"colors\"]'"),
    (dict(title=3), TypeError, "invalid type for 'title': expected str | State | Callable | None, got int (3)"),
    (dict(title=lambda language: "x"), ValueError, "invalid value for 'title': <function "),
    (dict(title=State(10**5000)), ValueError, "invalid value for 'title': <velkin.hooks.State("),
    (dict(title=State(NoTruth())), ValueError, "invalid value for 'title': <velkin.hooks.State("),
])
def test_what_the_chart_cannot_show_is_refused_by_name(qapp, kwargs, error, message):
    with pytest.raises(error) as info:
        ChartPolarArea(**kwargs)
    assert str(info.value).startswith(f"{Q}: {message}")


@pytest.mark.parametrize("colours", [["red"], [Qt.GlobalColor.darkGreen, 0x336699], [QColor("#123456")]])
def test_colours_qt_reads_are_accepted(polar, colours):
    w = polar(series=[1, 2, 3], options={"colors": colours, "fill": "not used"})
    assert area(w).brush().color() == QColor(colours[(3 - 1) % len(colours)])


def test_stored_arguments_and_qwidget_options(polar, qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    series, options = [1, 2], {"labels": ["x", "y"], "fill": {"opacity": 0.5}}
    w = polar("rtl", series, None, None, options, "k", "T", parent=parent)
    assert w.series is series and w.options is options and w.title == "T" and w.parent() is parent
    assert w.labels == ["x", "y"]


def test_values_must_be_numbers(qapp):
    with pytest.raises(TypeError, match=r"series\[1\]"):
        ChartPolarArea(series=[1, "x"])


def theme_colours(w):
    chart = w.chart
    axes = chart.axes()
    return (chart.backgroundBrush().color().name(), chart.titleBrush().color().name(),
            {a.labelsBrush().color().name() for a in axes}, {a.linePen().color().name() for a in axes},
            {a.gridLinePen().color().name() for a in axes}, chart.legend().labelColor().name())


def expected_colours():
    p = useTheme().palette
    return (name(p.background.paper), name(p.text.primary), {name(p.text.secondary)}, {name(p.text.secondary)},
            {name(p.divider)}, name(p.text.secondary))


def test_theme_change_recolours_all_but_the_area(polar):
    w = polar(series=[1, 2], options={"colors": ["#123456"]}, title="T")
    assert theme_colours(w) == expected_colours()
    useTheme().set_mode("dark")
    assert theme_colours(w) == expected_colours()
    assert area(w).brush().color().name() == "#123456"


def test_a_deleted_chart_hears_no_theme_change(qapp):
    calls = []

    class Recording(ChartPolarArea):
        def _set_stylesheet(self):
            calls.append(self)
            super()._set_stylesheet()

    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    gc.collect()  # widgets of earlier tests must not leave while this one counts
    signal = useTheme().signal
    before = signal.receivers("2changed()")
    w = Recording(series=[1, 2])
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(w)
    calls.clear()
    useTheme().set_mode("dark")
    assert calls == [] and signal.receivers("2changed()") == before


def test_the_line_series_goes_with_its_chart(qapp):
    w = ChartPolarArea(series=[1, 2, 3])
    line = area(w).upperSeries()
    assert line.parent() is area(w)
    shiboken6.delete(w)
    assert not shiboken6.isValid(line)
