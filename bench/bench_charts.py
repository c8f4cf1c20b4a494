"""Chart benchmarks: ratios measured side by side in one run.

1. Building Fenlow from 40 series x 1,000 values (with 1,000 categories)
   against building the same QtCharts objects directly from Python from
   already-checked data (target <= 1.1). Both sides append a set's values
   in one call and draw each set's colour the same way (group, then shade,
   again while unreadable on either mode's paper or taken, or close in hue to
   a taken colour while a free one is not). The data is clean, so nothing is printed. For
   reference, the same against a Python build whose colours were chosen
   ahead is printed too, without a target.
2. Constructing a small bar chart (Fenlow, three series of twelve values)
   and a polar-area chart (ChartPolarArea, eight values), against Python
   twins that build the same QtCharts objects, colours and focus behaviour
   and follow the theme alike, without the charts' own checks of their data
   (target <= 1.0). The bar chart's twin was made to follow the theme as
   the chart does.
3. Colour choice stays bounded: a 40-series chart against a 30-series
   chart, 10 values each, both past the palette's readable colours
   (target <= 1.5; the ratio of the set counts alone is 1.33).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import random
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCharts import (QAreaSeries, QBarCategoryAxis, QBarSeries, QBarSet, QCategoryAxis, QChart,  # noqa: E402
                           QChartView, QLineSeries, QPolarChart, QValueAxis)
from qtpy.QtCore import QPointF, Qt  # noqa: E402
from qtpy.QtGui import QBrush, QColor, QFont, QPainter, QPen  # noqa: E402
from qtpy.QtWidgets import QApplication, QSizePolicy, QVBoxLayout, QWidget  # noqa: E402

from velkin.material.chart import ChartPolarArea, Fenlow  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402

from harness import construct_vs_twin, release, report, side_by_side  # noqa: E402


def make_series(count, length, seed=7):
    rng = random.Random(seed)
    return [{"name": f"Series {i}", "data": [rng.uniform(0, 100) for _ in range(length)]} for i in range(count)]


GROUPS = ("primary", "secondary", "success", "warning", "error", "info")
SHADES = ("main", "dark", "darker", "light", "lighter")


def luminance(colour):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    c = QColor(colour)
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())


def readable_colours(theme):
    """The palette colours, in palette order, that read at 3:1 on every mode's paper."""
    papers = [luminance(p) for p in (theme.palette.background.paper, *theme.paper_colors)]
    out = []
    for colour in (getattr(getattr(theme.palette, g), s) for g in GROUPS for s in SHADES):
        lum = luminance(colour)
        if colour not in out and all((max(lum, p) + 0.05) / (min(lum, p) + 0.05) >= 3 for p in papers):
            out.append(colour)
    return out


def hues_apart(a, b):
    """Whether two colours' hues lie 30 degrees or more apart (a grey is apart from any colour, not from a grey)."""
    ha, hb = QColor(a).hsvHue(), QColor(b).hsvHue()
    if ha < 0 or hb < 0:
        return (ha < 0) != (hb < 0)
    return min(abs(ha - hb), 360 - abs(ha - hb)) >= 30


def draw_colour(palette, allowed, taken):
    """A readable palette colour not in `taken`, drawn as Fenlow draws it: of a hue apart from every taken one
    while such a colour is free."""
    free = [c for c in allowed if c not in taken]
    wanted = [c for c in free if all(hues_apart(c, t) for t in taken)] or free
    while True:
        colour = getattr(getattr(palette, random.choice(GROUPS)), random.choice(SHADES))
        if colour in wanted:
            return colour


class PythonBarChart(QWidget):
    """What Fenlow builds, written out by hand from checked data; `colours`
    chosen ahead, or drawn here. It follows the theme as Fenlow does."""

    def __init__(self, series, categories, colours=None):
        super().__init__()
        self.theme = theme = useTheme()
        if colours is None:
            # Past the readable colours they repeat in palette order.
            order = readable_colours(theme)
            colours = []
            for i in range(len(series)):
                colours.append(draw_colour(theme.palette, order, colours) if i < len(order) else order[i % len(order)])
        layout = QVBoxLayout()
        self.setLayout(layout)
        layout.setContentsMargins(0, 0, 0, 0)
        bars = QBarSeries()
        for entry, colour in zip(series, colours):
            bar_set = QBarSet(entry["name"])
            bar_set.setPen(QPen(QColor(colour)))
            bar_set.setBrush(QBrush(QColor(colour)))
            bar_set.append(entry["data"])
            bars.append(bar_set)
        self.chart = chart = QChart()
        chart.addSeries(bars)
        chart.setTitle("Bench")
        chart.setAnimationOptions(QChart.AnimationOption.SeriesAnimations)
        axis_x = QBarCategoryAxis()
        axis_x.append(categories)
        chart.addAxis(axis_x, Qt.AlignmentFlag.AlignBottom)
        bars.attachAxis(axis_x)
        axis_y = QValueAxis()
        chart.addAxis(axis_y, Qt.AlignmentFlag.AlignLeft)
        bars.attachAxis(axis_y)
        chart.legend().setVisible(True)
        chart.legend().setAlignment(Qt.AlignmentFlag.AlignTop)
        view = QChartView(chart)
        view.setRenderHint(QPainter.RenderHint.Antialiasing)
        view.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        view.setSizePolicy(QSizePolicy.Policy.Expanding, QSizePolicy.Policy.Expanding)
        layout.addWidget(view)
        theme.signal.changed.connect(self._set_stylesheet)
        self._set_stylesheet()

    def _set_stylesheet(self):
        chart, palette = self.chart, self.theme.palette
        text = QColor(palette.text.secondary)
        chart.setTitleBrush(QBrush(text))
        for axis in chart.axes():
            axis.setLabelsBrush(QBrush(text))
        chart.legend().setLabelBrush(QBrush(text))
        chart.setBackgroundBrush(QBrush(QColor(palette.background.paper)))
        chart.setBackgroundRoundness(10)


python_chart = PythonBarChart


class PythonPolarArea(QWidget):
    """What ChartPolarArea(...) builds, written in Python from numbers it trusts."""

    def __init__(self, series, options=None, title=None):
        super().__init__()
        layout = QVBoxLayout()
        self.setLayout(layout)
        layout.setContentsMargins(0, 0, 0, 0)
        self.series, self.options, self.title = series, options or {}, title
        self.theme = useTheme()
        self.chart = chart = QPolarChart()
        self.labels = self.options.get("labels") or []
        angular = QCategoryAxis()
        for i, label in enumerate(self.labels):
            angular.append(label, i * 360 / len(self.labels))
        angular.setLabelsPosition(QCategoryAxis.AxisLabelsPosition.AxisLabelsPositionOnValue)
        angular.setRange(0, 360)
        angular.setLabelsFont(QFont("Arial", 10))
        radial = QValueAxis()
        radial.setTickCount(5)
        radial.setLabelFormat("%d")
        radial.setRange(0, (max(series) if series and max(series) > 0 else 100) * 1.2)
        chart.addAxis(angular, QPolarChart.PolarOrientation.PolarOrientationAngular)
        chart.addAxis(radial, QPolarChart.PolarOrientation.PolarOrientationRadial)
        area = QAreaSeries()
        line = QLineSeries(area)
        line.append([QPointF(i * 360 / len(series), v) for i, v in enumerate(series)] + [QPointF(360, series[0])])
        area.setUpperSeries(line)
        colour = QColor(readable_colours(self.theme)[0])
        area.setBrush(QBrush(colour))
        pen = QPen(colour)
        pen.setWidth(0)
        area.setPen(pen)
        chart.addSeries(area)
        area.attachAxis(angular)
        area.attachAxis(radial)
        if title:
            chart.setTitle(title)
        chart.legend().setAlignment(Qt.AlignmentFlag.AlignBottom)
        chart.legend().show()
        self.chart_view = view = QChartView(chart)
        view.setRenderHint(QPainter.RenderHint.Antialiasing)
        view.setFocusPolicy(Qt.FocusPolicy.NoFocus)
        layout.addWidget(view)
        useTheme().signal.changed.connect(self._set_stylesheet)
        self._set_stylesheet()

    def _set_stylesheet(self):
        palette = useTheme().palette
        self.chart.setBackgroundBrush(QBrush(QColor(palette.background.paper)))
        self.chart.setTitleBrush(QBrush(QColor(palette.text.primary)))
        text, divider = QColor(palette.text.secondary), QColor(palette.divider)
        for axis in self.chart.axes():
            axis.setLabelsBrush(QBrush(text))
            axis.setLinePenColor(text)
            axis.setGridLineColor(divider)
        self.chart.legend().setLabelColor(text)


MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
SMALL = make_series(3, 12)
WIND = [3, 5, 2, 4, 6, 1, 4, 2]
DIRECTIONS = ["N", "NE", "E", "SE", "S", "SW", "W", "NW"]


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    series = make_series(40, 1000)
    categories = [f"c{i}" for i in range(1000)]
    options = {"categories": categories}
    colours = Fenlow(series=series, options=options).colors  # the same colours, chosen once ahead

    def ours():
        return Fenlow(type="bar", series=series, options=options, title="Bench")

    def theirs():
        return python_chart(series, categories)

    def theirs_with_colours_ahead():
        return python_chart(series, categories, colours)

    for _ in range(3):
        release(ours())
        release(theirs())
    ok = report("Fenlow 40 series x 1,000 values / Python build",
                *side_by_side(ours, theirs, rounds=60, after=release), target=1.1)
    ours_time, ahead = side_by_side(ours, theirs_with_colours_ahead, rounds=60, after=release)
    print(f"  for reference, against a Python build with colours chosen ahead: ratio {ours_time / ahead:5.2f}")

    ok &= construct_vs_twin("construct Fenlow (3 series x 12 values) / Python twin",
                            lambda: Fenlow(type="bar", series=SMALL, options={"categories": MONTHS}, title="Bench"),
                            lambda: python_chart(SMALL, MONTHS))
    ok &= construct_vs_twin("construct ChartPolarArea (8 values) / Python twin",
                            lambda: ChartPolarArea(series=WIND, options={"labels": DIRECTIONS}, title="Wind"),
                            lambda: PythonPolarArea(WIND, {"labels": DIRECTIONS}, title="Wind"))

    forty, thirty = make_series(40, 10), make_series(30, 10)
    for _ in range(5):
        release(Fenlow(series=forty))
        release(Fenlow(series=thirty))
    ok &= report("Fenlow 40 series / 30 series (colours past the palette)",
                 *side_by_side(lambda: Fenlow(series=forty), lambda: Fenlow(series=thirty), rounds=60, after=release),
                 target=1.5)
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
