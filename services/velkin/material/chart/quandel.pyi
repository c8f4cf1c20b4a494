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
            widget's size when set (0 and "" fix nothing).
        options (dict or None): "labels" (list of str) around the circle,
            "colors" (list of colours: QColor, Qt.GlobalColor, a colour name or
            an RGB int) for the area; "fill" and other keys are not used.
            Without colours the area takes the first palette colour that reads
            at 3:1 on the paper of both modes (primary main in light mode,
            primary darker in dark mode, in the default theme), and keeps it
            when the mode changes.
        key (str or None): accepted, not used.
        title (str, State or callable, or None): the chart's title; a State shows
            its value, a callable its result.

    Assistive technology meets a chart named by its title and described, in the
    current language, by its kind, series and categories; it takes no focus.

    Further positional and named arguments are passed to QWidget (`parent=`, Qt
    properties by name). An argument of another type, a series entry that is not
    a number, a size, labels or colours the chart cannot use, and a title that
    is not a text, State or callable are refused with an error naming them.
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
    def retranslateUi(self) -> None:
        """Tell assistive technology that the description changed language."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
