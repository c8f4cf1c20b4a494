"""Multi-value input benchmarks: counts and ratios measured side by side in one run.

1. Building 1,000 inputs with the same variant and size calls get_qss_style
   once (target: exactly 1), and each input still carries its own id.
2. A theme change over 1,000 visible inputs: the time until `emit` returns,
   against the same slot written in Python (the visibility test and a
   zero-delay timer per input), connected the usual way (the bound method),
   over as many inputs built the same way (target <= 1.0);
   no input is restyled inside `emit`, and every one is one turn later.
3. A theme mode change over 300 shown inputs holding two chips each against
   its limit: the style texts of the new mode set directly where they
   differ, the inputs and chips repainted (target <= 1.25).
4. Constructing an input that hosts two labels against a Python twin that
   builds the same row, text margin, Tab order and style text and follows
   the theme alike, without the input's own option checks (target <= 1.0).
   The twin was made to keep its row fitted and its size hints on every
   event as the input does, rather than the input made to do less.

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QEvent, QObject, QRect, QSize, Qt, QTimer  # noqa: E402
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QPlainTextEdit, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
from velkin.material.select import harvinet  # noqa: E402
from velkin.material.spacer import HSpacer  # noqa: E402
from velkin.material.select.harvinet import Harvinet  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.material.styles.style_text import set_style_text  # noqa: E402
from velkin.material.styles.theme import ThemeSignal  # noqa: E402
from velkin.material.widget_base import PyWidgetBase  # noqa: E402

from harness import (construct_vs_twin, mode_change_vs_limit, release, report, shown_in_scroll_area,  # noqa: E402
                     side_by_side)

INPUTS = 1000
SHOWN = 300


class PythonSlotInput(Harvinet):
    """An input whose theme slot is written in Python; otherwise built the same."""

    def _onThemeChanged(self):
        if not self.isVisible():
            self._restyleOnShow = True
            return
        QTimer.singleShot(0, self, self._scheduleSetStyleSheet)


def _quoted(text):
    return '"' + "".join("\\" + ch if ch in '"\n\r\f_' else ch for ch in text) + '"'


class PythonInput(QPlainTextEdit, PyWidgetBase):
    """Harvinet(children=...) written in Python: the row laid over the input's left end at its natural
    width, the text after it, Tab through the row then the text, the rule cached per variant, size and mode
    with the input's own id put in, restyled one loop turn after a theme change."""

    _rules = {}

    def __init__(self, parent=None, label=None, onChange=None, children=None, sx=None, variant="outlined",
                 defautLine=5, size="medium", **kwargs):
        self._children = None  # read by the event handler while the input is made
        super().__init__(parent) if parent is not None else super().__init__()
        self.setObjectName(str(uuid.uuid4()))
        self._setUpUi(**kwargs)
        self._children, self._defautLine, self._label, self._onChange = children, defautLine, label, onChange
        self._sx, self._variant, self._size = sx, variant, size
        self.theme = useTheme()
        self.setTabChangesFocus(True)
        if isinstance(children, list):
            layout = QHBoxLayout()
            QWidget.setLayout(self, layout)
            layout.setContentsMargins(0, 0, 0, 0)
            for child in children:
                layout.addWidget(child)
            self._order_focus()
            self._fit_row()
        if onChange:
            self.textChanged.connect(lambda: self._onChange(self.toPlainText()))
        self.theme.signal.changed.connect(self._onThemeChanged)
        self._set_stylesheet()

    def _room(self):
        return 6 * max(1, self.fontMetrics().averageCharWidth()) + 2 * int(max(0.0, self.document().documentMargin())) + 1

    def _fit_row(self):
        layout = QWidget.layout(self)
        contents, row = self.contentsRect(), layout.sizeHint()
        left = min(row.width(), max(0, contents.width() - self._room())) if row.width() > 0 else 0
        height = max(contents.height(), row.height())
        layout.setGeometry(QRect(contents.x(), contents.y() - (height - contents.height()) // 2, max(0, left), height))
        margins = self.viewportMargins()
        if margins.left() != left:
            self.setViewportMargins(left, margins.top(), margins.right(), margins.bottom())
        if getattr(self, "_fitted", None) != (row.width(), row.height()):
            self._fitted = (row.width(), row.height())
            self.updateGeometry()

    def _order_focus(self):
        layout = QWidget.layout(self)
        stops = []
        for i in range(layout.count()):
            widget = layout.itemAt(i).widget()
            stops += [w for w in (widget, *widget.findChildren(QWidget)) if w.focusPolicy() & Qt.FocusPolicy.TabFocus]
        for before, after in zip(stops, stops[1:] + [self]):
            QWidget.setTabOrder(before, after)

    def _onThemeChanged(self):
        if self.isVisible():
            QTimer.singleShot(0, self, self._set_stylesheet)
        else:
            self._restyleOnShow = True

    def showEvent(self, event):
        if getattr(self, "_restyleOnShow", False):
            self._restyleOnShow = False
            QTimer.singleShot(0, self, self._set_stylesheet)
        QPlainTextEdit.showEvent(self, event)

    def focusInEvent(self, event):
        self.setPlaceholderText("")
        QPlainTextEdit.focusInEvent(self, event)

    _REFIT = (QEvent.Type.Resize, QEvent.Type.LayoutRequest, QEvent.Type.Show, QEvent.Type.StyleChange,
              QEvent.Type.FontChange)

    def event(self, event):
        handled = QPlainTextEdit.event(self, event)
        kind = event.type()
        if isinstance(self._children, list):
            if kind in self._REFIT:
                self._fit_row()
            if kind in (QEvent.Type.Show, QEvent.Type.ParentChange):
                self._order_focus()
        return handled

    def minimumSizeHint(self):
        least = QPlainTextEdit.minimumSizeHint(self)
        if not isinstance(self._children, list):
            return least
        row = QWidget.layout(self).sizeHint()
        if row.width() <= 0:
            return least
        contents = self.contentsRect()
        frame = self.size() - contents.size()
        return least.expandedTo(QSize(frame.width() + row.width() + self._room(), frame.height() + row.height()))

    def sizeHint(self):
        hint = QPlainTextEdit.sizeHint(self).expandedTo(self.minimumSizeHint())
        if not isinstance(self._children, list):
            return hint
        row = QWidget.layout(self).sizeHint()
        if row.width() <= 0:
            return hint
        frame = self.width() - self.contentsRect().width()
        return hint.expandedTo(QSize(frame + row.width() + 3 * self._room(), 0))

    def _set_stylesheet(self):
        theme = useTheme()
        self.setProperty("variant", self._variant)
        key = (self._variant, self._size, theme.palette.mode)
        rule = self._rules.get(key)
        if rule is None:
            root = get_qss_style(theme.components["PyPlainTextEdit"]["styles"]["root"])
            selector = "#_________object_name_______[variant=" + _quoted(self._variant) + "]"
            rule = self._rules[key] = (f"{selector} {{\n    {root}\n}}\n{selector}:focus {{\n    border-color: "
                                       f"{theme.palette.primary.main};\n}}\n")
        set_style_text(self, rule.replace("_________object_name_______", self.objectName()))


def two_labels():
    return [QLabel("Qt"), QLabel("C++")]


def switch_quietly(theme, mode):
    """Switches the theme to `mode` with its change signal blocked, so the caller emits it."""
    theme.signal.blockSignals(True)
    try:
        theme.set_mode(mode)
    finally:
        theme.signal.blockSignals(False)


def count_rule_builds():
    calls = []
    real = harvinet.get_qss_style

    def counting(*args, **kwargs):
        calls.append(args)
        return real(*args, **kwargs)

    Harvinet._get_stylesheet.cache_clear()
    harvinet.get_qss_style = counting
    try:
        inputs = [Harvinet(variant="outlined", size="medium") for _ in range(INPUTS)]
    finally:
        harvinet.get_qss_style = real
    own_ids = all(w.styleSheet().startswith(f"#{w.objectName()}[") for w in inputs)
    ok = len(calls) == 1 and own_ids
    print(f"get_qss_style calls while building {INPUTS:,} inputs: {len(calls)}  (target 1)"
          f"{'' if own_ids else '  (an input lacks its own id)'}  {'ok' if ok else 'OVER TARGET'}")
    release(inputs)
    return ok


def shown(make):
    host = QWidget()
    inputs = [make(host) for _ in range(INPUTS)]
    host.resize(200, 100)
    host.show()
    return host, inputs


def theme_change(rounds=15):
    theme = useTheme()
    our_host, ours = shown(lambda host: Harvinet(host))
    their_host, theirs = shown(PythonSlotInput)
    # The Python inputs answer a signal of their own, so each side is timed alone.
    python_signal = ThemeSignal()
    for w in theirs:
        QObject.disconnect(w._themeConnection)
        python_signal.changed.connect(w._onThemeChanged)
    host_loop.settle()

    ok = True
    # Restyled one turn later, never inside emit: switch the mode and compare.
    before = [w.styleSheet() for w in ours]
    switch_quietly(theme, "dark")
    theme.signal.changed.emit()
    untouched = all(w.styleSheet() == s for w, s in zip(ours, before))
    host_loop.settle()
    restyled = all(w.styleSheet() != s for w, s in zip(ours, before))
    ok &= untouched and restyled
    print(f"theme change over {INPUTS:,} visible inputs: none restyled inside emit: {untouched}, "
          f"all restyled one turn later: {restyled}  {'ok' if untouched and restyled else 'FAILED'}")

    # Only emit is timed; the restyles it queued run afterwards, untimed.
    def restyle(_):
        host_loop.settle()

    ours_emit, python_emit = theme.signal.changed.emit, python_signal.changed.emit
    side_by_side(ours_emit, python_emit, 3, after=restyle)  # warm both paths
    ok &= report(f"emit over {INPUTS:,} visible inputs / same slot in Python",
                 *side_by_side(ours_emit, python_emit, rounds, after=restyle), target=1.0)
    for host in (our_host, their_host):
        host.hide()
    release((our_host, their_host))
    switch_quietly(theme, "light")
    return ok


def mode_change():
    theme = useTheme()
    theme.set_mode("light")
    inputs = [Harvinet(children=[Chip(label="Qt"), Chip(label="C++"), HSpacer()]) for _ in range(SHOWN)]
    area = shown_in_scroll_area(inputs, host_loop.settle)
    family = inputs + [chip for w in inputs for chip in w.findChildren(Chip)]
    ok = report(f"mode change over {SHOWN} shown inputs (two chips each) / its limit",
                *mode_change_vs_limit(theme, area, family, 15, host_loop.settle), target=1.25)
    area.hide()
    release(area)
    return ok


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    # Closing the benchmark's windows must not stop the loop that runs the restyles.
    app.setQuitOnLastWindowClosed(False)
    host_loop.install(app)
    ok = count_rule_builds()
    ok &= theme_change()
    ok &= mode_change()
    ok &= construct_vs_twin("construct Harvinet (two labels) / Python twin", lambda: Harvinet(children=two_labels()),
                            lambda: PythonInput(children=two_labels()), settle=host_loop.settle)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
