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
            100 %; any other text (the default "line" included) draws grouped
            bars.
        series (list of dicts or None): each {"name": str, "data": [numbers]}
            becomes one bar set, one value per category.
        width, height (str, int or None): stored, not used.
        options (dict or None): "categories" (list of str), or
            {"xaxis": {"categories": [...]}}, labels the bottom axis; other
            keys are ignored.
        key (str or None): accepted, not used.
        title (str, State or callable, or None): the chart's title; a State shows
            its value, a callable its result.

    Each bar set takes a colour drawn at random from the theme palette's shades
    that read at 3:1 or better on the paper of both modes, one no earlier set of
    the chart has taken; while some of those lie 30 degrees of hue or more from
    every colour taken, the draw keeps to them, so the first sets (four in the
    default theme: a red or orange, a green, a blue and a purple) differ in hue.
    Bars keep their colours when the mode changes. In the
    default theme that leaves 8 colours for a chart built in light mode (primary
    main, secondary light, success main, warning main and dark, error main and
    light, info main) and 7 in dark mode (primary darker, secondary dark, success
    dark, warning darker, error main and dark, info dark). Further sets take
    those colours again, in that order.

    Assistive technology meets a chart named by its title and described, in the
    current language, by its kind, series and categories; it takes no focus.

    Further positional and named arguments are passed to QWidget (`parent=`, Qt
    properties by name). An argument of another type, a title that is not a
    text, State or callable, and category labels that are not a list of texts
    are refused with a TypeError naming them. Entries of `series` that cannot be
    drawn are reported on standard output, one line each, and skipped.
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
    def retranslateUi(self) -> None:
        """Tell assistive technology that the description changed language."""
        ...
    staticMetaObject: ClassVar[QMetaObject]
