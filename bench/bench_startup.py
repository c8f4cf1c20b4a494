"""Start-up benchmarks: what importing the package and each widget module costs.

Each import runs cold, in a fresh interpreter, and is timed inside it (the
interpreter's own start-up is left out); it is compared with a bare
`import qtpy.QtWidgets` timed the same way, in alternation, by median.

1. `import velkin` against the bare Qt import (target <= 1.0): the package
   picks the binding and registers its Qt resources, and reads its version
   only when `velkin.__version__` is asked for.
2. Each of the 17 widget modules against the bare Qt import (target <= 2.5,
   a ceiling that a further heavy import at load time would break).
   What a module pays beyond it: qtpy's QtCore and QtGui wrappers (each
   copies every name of its PySide6 module, and QtGui loads QtOpenGL too),
   the theme and the other services the module imports, and the standard
   library modules its loading names (asyncio for the avatar, the grid and
   the multi-value input; typing, functools, uuid); QtCharts for the charts.
"""

import os
import statistics
import subprocess
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from harness import report  # noqa: E402

MODULES = [
    "velkin.material.pagination.ostrikel", "velkin.material.avatar.avatar", "velkin.material.tostrel.tostrel",
    "velkin.material.tabs.tabs", "velkin.material.chip.chip", "velkin.material.breadcrumbs.breadcrumbs",
    "velkin.material.dialog.dovrin", "velkin.material.dialog.belmast", "velkin.material.hook_form.sorvik",
    "velkin.material.hook_form.pemrick", "velkin.material.hook_form.calvet", "velkin.material.widgets.slider",
    "velkin.material.grid.marquen", "velkin.material.stacked.stacked", "velkin.material.chart.fenlow",
    "velkin.material.chart.quandel", "velkin.material.select.harvinet",
]
BARE = "qtpy.QtWidgets"

_TIMED = "import time; start = time.perf_counter(); import {0}; print(time.perf_counter() - start)"


def cold_import(module):
    """Seconds `import module` takes in a fresh interpreter."""
    done = subprocess.run([sys.executable, "-c", _TIMED.format(module)], capture_output=True, text=True, check=True)
    return float(done.stdout.split()[-1])


def against_bare(module, rounds):
    ours, bare = [], []
    for i in range(rounds):
        pair = ((module, ours), (BARE, bare))
        for name, times in pair[::-1] if i % 2 else pair:
            times.append(cold_import(name))
    return statistics.median(ours), statistics.median(bare)


def main():
    cold_import(BARE)  # the files in the page cache
    ok = report("cold import velkin / import qtpy.QtWidgets", *against_bare("velkin", 9), target=1.0)
    for module in MODULES:
        ok &= report(f"cold import {module} / import qtpy.QtWidgets", *against_bare(module, 9), target=2.5)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
