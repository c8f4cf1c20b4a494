"""Fenlow's arguments, their checks and what the constructor builds."""
import inspect

import pytest
from qtpy.QtCharts import QBarCategoryAxis, QBarSeries, QChartView, QPercentBarSeries, QValueAxis
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QSizePolicy, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.chart import Fenlow as from_package
from velkin.material.chart import fenlow
from velkin.material.chart.fenlow import Fenlow

from chart_helpers import name, sets, values

ONE = [{"name": "A", "data": [1, 2, 3]}]


def test_class_and_signature():
    assert Fenlow.__bases__ == (QWidget,) and from_package is Fenlow
    params = list(inspect.signature(Fenlow.__init__).parameters.values())[1:]
    assert [(p.name, p.default, p.annotation) for p in params[:8]] == [
        ("dir", "ltr", "str"), ("type", "line", "str"), ("series", None, "List[Dict[str, Any]]"),
        ("width", None, "Optional[Union[str, int]]"), ("height", None, "Optional[Union[str, int]]"),
        ("options", None, "Optional[Dict[str, Any]]"), ("key", None, "str"),
        ("title", None, "Optional[Union[State, str, Callable]]"),
    ]
    assert [p.kind for p in params[8:]] == [inspect.Parameter.VAR_POSITIONAL, inspect.Parameter.VAR_KEYWORD]


def test_module_imports_what_it_names():
    for attr in ("State", "random", "QPointF", "QLineSeries", "QAreaSeries", "QGradient", "QLinearGradient",
                 "alpha", "useTheme"):
        assert hasattr(fenlow, attr), attr


@pytest.mark.parametrize(
    "kwargs, message",
    [
        (dict(dir=None), "Argument 'dir' has incorrect type (expected str, got NoneType)"),
        (dict(type=None), "Argument 'type' has incorrect type (expected str, got NoneType)"),
        (dict(series=({"name": "A", "data": [1]},)), "Argument 'series' has incorrect type (expected list, got tuple)"),
        (dict(options=[]), "Argument 'options' has incorrect type (expected dict, got list)"),
        (dict(key=5), "Argument 'key' has incorrect type (expected str, got int)"),
        # checked in argument order, before anything is built or written
        (dict(key=5, dir=1, series=()), "Argument 'dir' has incorrect type (expected str, got int)"),
    ],
)
def test_rejected_arguments(qapp, capsys, kwargs, message):
    with pytest.raises(TypeError) as caught:
        Fenlow(**kwargs)
    assert str(caught.value) == message
    assert capsys.readouterr().out == ""


def test_exact_types_only(qapp):
    class Text(str):
        pass

    with pytest.raises(TypeError, match="expected str, got Text"):
        Fenlow(type=Text("bar"))


def test_no_arguments_gives_an_empty_widget(bars, capsys):
    w = bars()
    assert capsys.readouterr().out == "Error: self._series is None or empty.  No data to display.\n"
    layout = w.layout()
    assert isinstance(layout, QVBoxLayout) and layout.count() == 0
    assert layout.contentsMargins().left() == layout.contentsMargins().top() == 0
    assert w.colors == [] and not hasattr(w, "chart") and not hasattr(w, "_chart_view")
    assert bars(series=[]).layout().count() == 0


def test_one_series_builds_the_whole_chart(bars):
    w = bars(series=ONE, options={"categories": ["x", "y", "z"]}, title="Sales")
    (a,) = sets(w)
    assert a.label() == "A" and values(a) == [1, 2, 3]
    assert isinstance(w._bar_series, QBarSeries) and not isinstance(w._bar_series, QPercentBarSeries)
    assert len(w.colors) == 1
    assert a.pen().color().name() == a.brush().color().name() == name(w.colors[0])
    assert isinstance(w.axis_x, QBarCategoryAxis) and w.axis_x.categories() == ["x", "y", "z"]
    assert isinstance(w.axis_y, QValueAxis)
    assert w.axis_x.alignment() == Qt.AlignmentFlag.AlignBottom and w.axis_y.alignment() == Qt.AlignmentFlag.AlignLeft
    assert w._bar_series.attachedAxes() == [w.axis_x, w.axis_y]
    assert w.chart.legend().isVisible() and w.chart.legend().alignment() == Qt.AlignmentFlag.AlignTop
    assert w.chart.title() == "Sales"
    assert isinstance(w._chart_view, QChartView) and w._chart_view.chart() is w.chart
    assert w.layout().itemAt(0).widget() is w._chart_view
    policy = w._chart_view.sizePolicy()
    assert policy.horizontalPolicy() == policy.verticalPolicy() == QSizePolicy.Policy.Expanding


@pytest.mark.parametrize("kind, percent", [("barPercent", True), ("line", False), ("bar", False), ("", False)])
def test_type_picks_the_series(bars, kind, percent):
    assert isinstance(bars(type=kind, series=ONE)._bar_series, QPercentBarSeries) == percent


@pytest.mark.parametrize(
    "options, categories",
    [
        ({"categories": [], "xaxis": {"categories": ["a", "b"]}}, ["a", "b"]),
        ({"xaxis": {"categories": ["a"]}}, ["a"]),
        ({"categories": ["c"], "xaxis": {"categories": ["a"]}}, ["c"]),
    ],
)
def test_categories(bars, options, categories):
    w = bars(series=ONE, options=options)
    assert w.categories == categories and w.axis_x.categories() == categories


@pytest.mark.parametrize("options", [{"xaxis": None}, {"xaxis": {}}, {}, None])
def test_no_categories_given(bars, options):
    w = bars(series=ONE, options=options)
    assert w.categories is None
    assert w.axis_x.categories() == ["1", "2", "3"]  # Qt numbers the categories itself


@pytest.mark.parametrize(
    "title, shown",
    [("", ""), (None, ""), (State("Live"), "Live"), (State(None), ""), (lambda: "Called", "Called"), (State(3), "3")],
)
def test_titles(bars, title, shown):
    assert bars(series=ONE, title=title).chart.title() == shown


def test_unused_arguments_and_qwidget_options(bars, qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    w = bars("rtl", "line", ONE, "50%", 20, None, "k", parent=parent, objectName="sales")
    assert (w._width, w._height, w._type, w._options) == ("50%", 20, "line", None)
    assert w.parent() is parent and w.objectName() == "sales"
    assert w._series is ONE


F = "velkin.material.chart.fenlow"
LABELS = "expected list of str | None"


@pytest.mark.parametrize("kwargs, message", [
    (dict(options={"categories": 5}), f"invalid type for 'options[\"categories\"]': {LABELS}, got int (5)"),
    (dict(options={"categories": "abc"}), f"invalid type for 'options[\"categories\"]': {LABELS}, got str ('abc')"),
    (dict(options={"categories": ["a", None]}), f"invalid type for 'options[\"categories\"]': {LABELS}, got list"),
    (dict(options={"xaxis": ["a"]}), "invalid type for 'options[\"xaxis\"]': expected dict | None, got list (['a'])"),
    (dict(options={"categories": ["a"], "xaxis": {"categories": (1,)}}),
     f"invalid type for 'options[\"xaxis\"][\"categories\"]': {LABELS}, got tuple ((1,))"),
    (dict(title=3), "invalid type for 'title': expected str | State | Callable | None, got int (3)"),
    (dict(title=["Sales"]), "invalid type for 'title': expected str | State | Callable | None, got list"),
])
def test_labels_and_titles_qt_cannot_show_are_refused_by_name(qapp, capsys, kwargs, message):
    with pytest.raises(TypeError) as info:
        Fenlow(series=[{"name": "A", "data": [1, "x"]}], **kwargs)
    assert str(info.value).startswith(f"{F}: {message}")
    assert capsys.readouterr().out == ""  # refused before the data is looked at


@pytest.mark.parametrize("kind", ["line", "bar", "area", "", "barPercent "])
def test_every_other_type_draws_grouped_bars(bars, kind):
    assert type(bars(series=ONE, type=kind)._bar_series) is QBarSeries
