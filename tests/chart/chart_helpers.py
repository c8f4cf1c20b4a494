from qtpy.QtGui import QColor


def values(bar_set):
    return [bar_set.at(i) for i in range(bar_set.count())]


def sets(chart):
    return chart._bar_series.barSets()


def name(colour):
    """A colour value as QColor spells it, for comparing with what Qt holds."""
    return QColor(colour).name()
