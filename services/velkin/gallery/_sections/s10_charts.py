"""Bar, percentage-bar and polar-area charts in theme colours."""

from qtpy.QtCharts import QChart, QChartView
from qtpy.QtGui import QGuiApplication
from qtpy.QtWidgets import QFrame, QLabel, QVBoxLayout, QWidget

from velkin.material.chart import ChartPolarArea, Fenlow

from .flow import ColumnFlow

TITLE = "Charts"
WIDE = True  # the charts stand side by side where the window is wide enough

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun"]
SALES = [
    {"name": "Online", "data": [44, 55, 41, 67, 22, 43]},
    {"name": "Retail", "data": [13, 23, 20, 8, 13, 27]},
    {"name": "Wholesale", "data": [11, 17, 15, 15, 21, 14]},
]


class Section(QFrame):
    """A grouped bar chart, a percentage chart and a polar-area chart."""

    def __init__(self):
        super().__init__()
        flow = ColumnFlow(self, column_width=320, spacing=(16, 16))
        flow.setContentsMargins(0, 0, 0, 0)
        charts = [
            ("grouped bars", Fenlow(type="bar", series=SALES, options={"categories": MONTHS}, title="Sales by month")),
            ("percentage bars", Fenlow(type="barPercent", series=SALES,
                                       options={"xaxis": {"categories": MONTHS}}, title="Share by channel")),
            ("polar area", ChartPolarArea(series=[14, 23, 21, 17, 15, 10, 12, 17],
                                          options={"labels": ["N", "NE", "E", "SE", "S", "SW", "W", "NW"]},
                                          height=360, title="Wind directions")),
        ]
        for caption, chart in charts:
            chart.setMinimumSize(320, 360)
            if QGuiApplication.platformName() == "offscreen":  # a screenshot is taken at once
                chart.findChild(QChartView).chart().setAnimationOptions(QChart.AnimationOption.NoAnimation)
            box = QWidget()
            column = QVBoxLayout(box)
            column.setContentsMargins(0, 0, 0, 0)
            column.addWidget(QLabel(caption))
            column.addWidget(chart)
            flow.addWidget(box)
