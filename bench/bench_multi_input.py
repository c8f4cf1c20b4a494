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

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import QObject, QTimer  # noqa: E402
from qtpy.QtWidgets import QApplication, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
from velkin.material.select import harvinet  # noqa: E402
from velkin.material.spacer import HSpacer  # noqa: E402
from velkin.material.select.harvinet import Harvinet  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.theme import ThemeSignal  # noqa: E402

from harness import mode_change_vs_limit, release, report, shown_in_scroll_area, side_by_side  # noqa: E402

INPUTS = 1000
SHOWN = 300


class PythonSlotInput(Harvinet):
    """An input whose theme slot is written in Python; otherwise built the same."""

    def _onThemeChanged(self):
        if not self.isVisible():
            self._restyleOnShow = True
            return
        QTimer.singleShot(0, self, self._scheduleSetStyleSheet)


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
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
