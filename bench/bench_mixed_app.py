"""Mixed application benchmark: a theme mode change in one window holding
2,000 widgets of every family that follows the theme, against its limit.

The limit is the least a mode change can cost: the same style texts set
directly on the same widgets (only where they differ), every family widget
repainted, and the same event-loop settle; the application palette is paid
by both sides (see `mode_change_vs_limit`). Target <= 1.25. Timed in
alternation, compared by median.
"""

import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtWidgets import QApplication, QLabel  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.material.avatar import Avatar  # noqa: E402
from velkin.material.breadcrumbs import Breadcrumbs  # noqa: E402
from velkin.material.button import Button  # noqa: E402
from velkin.material.chip import Chip  # noqa: E402
from velkin.material.dialog import Dovrin  # noqa: E402
from velkin.material.hook_form import Pemrick, Sorvik  # noqa: E402
from velkin.material.pagination import Pagination  # noqa: E402
from velkin.material.py_iconify import PyIconify  # noqa: E402
from velkin.material.select import Harvinet  # noqa: E402
from velkin.material.spacer import HSpacer  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.tabs import Tab, Tabs  # noqa: E402
from velkin.material.widgets.slider import Slider  # noqa: E402

from harness import mode_change_vs_limit, report, shown_in_scroll_area  # noqa: E402

COUNT = 2000

# One maker per family, taken in turn until COUNT widgets are made.
MAKERS = (
    lambda i: Pagination(count=100),
    lambda i: Chip(label=f"tag {i}", onDelete=lambda key: None),
    lambda i: Avatar(text=f"user {i}"),
    lambda i: Tabs(children=[Tab(label=label, key=label, children=[QLabel(label)])
                             for label in ("Home", "Files", "Settings")]),
    lambda i: Breadcrumbs(children=[QLabel("Home"), QLabel("Docs"), QLabel(f"Page {i}")]),
    lambda i: Dovrin(children=[Button(text="Cancel", variant="text"), Button(text="OK", variant="contained")]),
    lambda i: Harvinet(children=[Chip(label="Qt"), Chip(label="C++"), HSpacer()]),
    lambda i: Sorvik(f"name{i}", label="Name"),
    lambda i: Pemrick(f"terms{i}", label="I accept the terms"),
    lambda i: Slider(Qt.Orientation.Horizontal),
)


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    host_loop.install(app)
    PyIconify(key="check")  # icons and fonts loaded before anything is timed
    theme = useTheme()
    theme.set_mode("light")
    family = [MAKERS[i % len(MAKERS)](i) for i in range(COUNT)]
    area = shown_in_scroll_area(family, host_loop.settle)
    ok = report(f"theme change in a window of {COUNT} mixed widgets / its limit",
                *mode_change_vs_limit(theme, area, family, rounds=9, settle=host_loop.settle), target=1.25)
    area.deleteLater()
    host_loop.settle()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
