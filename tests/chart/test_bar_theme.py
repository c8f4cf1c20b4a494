"""A theme change recolours the bar chart's texts and background, never its bars."""
import gc

import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.material.chart.fenlow import Fenlow
from velkin.material.styles import useTheme

from chart_helpers import name, sets

SERIES = [{"name": "A", "data": [1, 2]}, {"name": "B", "data": [3, 4]}]


def text_colours(w):
    chart = w.chart
    return {chart.titleBrush().color().name(), chart.legend().labelBrush().color().name(),
            *(axis.labelsBrush().color().name() for axis in chart.axes())}


def test_theme_change_recolours_texts_and_background(bars):
    w = bars(series=SERIES, title="T")
    palette = useTheme().palette
    assert text_colours(w) == {name(palette.text.secondary)}
    assert w.chart.backgroundBrush().color().name() == name(palette.background.paper)
    assert w.chart.backgroundRoundness() == 10
    bar_colours = [s.brush().color().name() for s in sets(w)]

    useTheme().set_mode("dark")
    palette = useTheme().palette
    assert text_colours(w) == {name(palette.text.secondary)}
    assert w.chart.backgroundBrush().color().name() == name(palette.background.paper)
    assert [s.brush().color().name() for s in sets(w)] == bar_colours


def test_an_empty_chart_ignores_theme_changes(bars, capsys):
    w = bars()
    useTheme().set_mode("dark")
    w._set_stylesheet()
    assert w.layout().count() == 0
    assert capsys.readouterr().out.count("\n") == 1


def test_a_deleted_chart_hears_no_theme_change(qapp):
    calls = []

    class Recording(Fenlow):
        def _set_stylesheet(self):
            calls.append(self)
            super()._set_stylesheet()

    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    gc.collect()  # widgets of earlier tests must not leave while this one counts
    signal = useTheme().signal
    before = signal.receivers("2changed()")
    w = Recording(series=SERIES)
    assert signal.receivers("2changed()") == before + 1
    w.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(w)
    calls.clear()
    useTheme().set_mode("dark")  # the wrapper is still referenced here, its widget is gone
    assert calls == [] and signal.receivers("2changed()") == before
