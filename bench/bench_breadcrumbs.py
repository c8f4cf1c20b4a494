"""Breadcrumbs benchmarks:
1. constructing a three-item trail against a Python twin building the same
   row, separators, spacer and style sheet, with the same Tab order along
   the items and the same restyle on a theme change; the twin runs none of
   our prop checks; 100 trails a round, once the twin is seen to show what
   ours shows (target <= 1.0);
2. a theme mode change over 300 shown trails against its limit: the style
   texts of the new mode set directly where they differ, the trails
   repainted (target <= 1.25).
Timed in alternation, compared by median."""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtWidgets import QApplication, QHBoxLayout, QLabel, QSizePolicy, QWidget  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin.material.breadcrumbs import Breadcrumbs  # noqa: E402
from velkin.material.spacer import HSpacer  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.material.typography import Typography  # noqa: E402

from harness import construct_vs_twin, mode_change_vs_limit, release, report, shown_in_scroll_area  # noqa: E402

SHOWN = 300


def items():
    return [QLabel("Home"), QLabel("Catalog"), QLabel("Belts")]


def trail_text(name):
    root = get_qss_style(useTheme().components["PyBreadcrumbs"]["styles"]["root"])
    return f"\n{' ' * 16}#{name} {{\n{' ' * 20}{root}\n{' ' * 16}}}\n\n{' ' * 16}\n\n{' ' * 12}"


class PythonTrail(QWidget):
    """The widget class a Python version would define: its restyle and clean-up are methods."""

    def _set_stylesheet(self):
        # As the trail restyles: the theme's root style written again, the sheet set again.
        self.setStyleSheet(trail_text(self.objectName()))

    def _on_destroyed(self):
        pass


def python_trail():
    theme = useTheme()
    row = PythonTrail()
    name = str(uuid.uuid4())
    row.setObjectName(name)
    given = items()
    entries = []
    for i, item in enumerate(given):
        if i:
            entries.append(Typography(text="/", variant="button", sx={"color": "palette.text.secondary"}))
        entries.append(item)
    row.setSizePolicy(QSizePolicy.Policy.Minimum, QSizePolicy.Policy.Maximum)
    layout = QHBoxLayout()
    row.setLayout(layout)
    layout.setContentsMargins(0, 0, 0, 0)
    for i, entry in enumerate(entries):
        if i != len(entries) - 1:
            entry.setParent(row)
            entry.setCursor(Qt.CursorShape.PointingHandCursor)
        layout.addWidget(entry)
    # Tab goes along the items as the row reads.
    stops = [item for item in given if item.focusPolicy() & Qt.FocusPolicy.TabFocus and not item.isWindow()]
    for before, after in zip(stops, stops[1:]):
        QWidget.setTabOrder(before, after)
    layout.addWidget(HSpacer())
    row.setStyleSheet(trail_text(name))
    theme.signal.changed.connect(row._set_stylesheet)
    row.destroyed.connect(row._on_destroyed)
    return row


def mode_change():
    host_loop.install()
    theme = useTheme()
    theme.set_mode("light")
    trails = [Breadcrumbs(children=items()) for _ in range(SHOWN)]
    area = shown_in_scroll_area(trails, host_loop.settle)
    ok = report(f"mode change over {SHOWN} shown Breadcrumbs / its limit",
                *mode_change_vs_limit(theme, area, trails, 15, host_loop.settle), target=1.25)
    release(area)
    return ok


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    ok = construct_vs_twin("construct Breadcrumbs (3 items) / Python twin", lambda: Breadcrumbs(children=items()),
                           python_trail)
    ok &= mode_change()
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
