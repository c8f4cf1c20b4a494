# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCharts import QCategoryAxis, QChartView, QPolarChart, QValueAxis
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme

class ChartPolarArea(QWidget):
    """Polar-area chart of one list of numbers.

    Arguments:
        dir (str, default "ltr"): accepted, not used.
        series (list of numbers, default []): one value per angular position.
        width, height (int, a text such as "240" or "240px", or None): fix the
            widget's size when set.
        options (dict or None): "labels" (list of str) around the circle,
            "colors" (list of colours) for the area.
        key (str or None): accepted, not used.
        title (str, State or callable, or None): the chart's title; a State shows
            its value, a callable its result.

    Further positional and named arguments are passed to QWidget (`parent=`, Qt
    properties by name).
    """
    angular_axis: QCategoryAxis
    chart: QPolarChart
    chart_view: QChartView
    labels: list[Any]
    options: dict[Any, Any]
    radial_axis: QValueAxis
    series: list[Any]
    theme: Theme
    title: Any
    def __init__(
        self,
        dir: str = 'ltr',
        series: list[float] = ...,
        width: Optional[Union[str, int]] = None,
        height: Optional[Union[str, int]] = None,
        options: Optional[dict[str, Any]] = None,
        key: str | None = None,
        title: Optional[Union[State[Any], str, Callable[..., Any]]] = None,
        *args: Any,
        **kwargs: Any,
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
