# Made by tools/make_stubs.py from the module's own signatures; run it again after changing one.
from typing import Any, Callable, ClassVar, Optional, Union
from PySide6.QtCharts import QBarCategoryAxis, QChart, QValueAxis
from PySide6.QtCore import QMetaObject
from PySide6.QtWidgets import QWidget
from velkin.hooks import State
from velkin.material.styles.theme import Theme

class Fenlow(QWidget):
    """Bar chart of named series over a row of categories.

    Arguments:
        dir (str, default "ltr"): accepted, not used.
        type (str, default "line"): "barPercent" stacks each category's bars to
            100 %; any other text draws grouped bars.
        series (list of dicts or None): each {"name": str, "data": [numbers]}
            becomes one bar set, one value per category.
        width, height (str, int or None): stored, not used.
        options (dict or None): "categories" (list of str), or
            {"xaxis": {"categories": [...]}}, labels the bottom axis.
        key (str or None): accepted, not used.
        title (str, State or callable, or None): the chart's title; a State shows
            its value, a callable its result.

    Further positional and named arguments are passed to QWidget (`parent=`, Qt
    properties by name). Entries of `series` that cannot be drawn are reported on
    standard output and skipped.
    """
    axis_x: QBarCategoryAxis
    axis_y: QValueAxis
    categories: list[Any]
    chart: QChart
    colors: list[Any]
    theme: Theme
    def __init__(
        self,
        dir: str = 'ltr',
        type: str = 'line',
        series: list[dict[str, Any]] | None = None,
        width: Optional[Union[str, int]] = None,
        height: Optional[Union[str, int]] = None,
        options: Optional[dict[str, Any]] = None,
        key: str | None = None,
        title: Optional[Union[State[Any], str, Callable[..., Any]]] = None,
        *args: Any,
        **kwargs: Any,
    ) -> None: ...
    staticMetaObject: ClassVar[QMetaObject]
