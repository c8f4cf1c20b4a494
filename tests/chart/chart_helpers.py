from qtpy.QtGui import QColor


def values(bar_set):
    return [bar_set.at(i) for i in range(bar_set.count())]


def sets(chart):
    return chart._bar_series.barSets()


def name(colour):
    """A colour value as QColor spells it, for comparing with what Qt holds."""
    return QColor(colour).name()


def contrast_ratio(a, b):
    """The contrast ratio of two QColors as the web's accessibility guidelines define it, 1 to 21."""

    def luminance(c):
        def channel(v):
            v /= 255
            return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())

    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)
