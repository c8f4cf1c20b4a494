"""Tabs benchmarks: a theme change on 200 Tabs, measured side by side in one run.

1. How often the theme part of the style sheet is built while 200 Tabs are
   made and the theme switches light -> dark -> light (counted through the
   calls of get_qss_style; target: once per mode, so 2 builds).
2. A theme change that restyles 200 Tabs against setting the same style
   text directly on 200 QTabWidgets holding the same pages (target <= 1.2).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtWidgets import QApplication, QLabel, QTabWidget  # noqa: E402

from velkin.material.py_iconify import PyIconify  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402
from velkin.material.tabs import Tab, Tabs  # noqa: E402
from velkin.material.tabs import tabs as tabs_module  # noqa: E402

from harness import report, side_by_side  # noqa: E402

COUNT = 200
RULES = 10  # declarations made per build of the theme part


def pages():
    return [Tab(label=label, key=label, children=[QLabel(label)]) for label in ("Home", "Files", "Settings")]


def python_tabs():
    """A QTabWidget holding the same pages, the first one built, as Tabs has them."""
    widget = QTabWidget()
    for page in pages():
        widget.addTab(page, page._label)
    widget.currentWidget()._init_ui()
    return widget


def counted_builds():
    calls = []

    def counting(style, class_name=None):
        calls.append(class_name)
        return get_qss_style(style, class_name=class_name)

    tabs_module.get_qss_style = counting
    Tabs._get_stylesheet.cache_clear()
    theme = useTheme()
    theme.set_mode("light")
    made = [Tabs(children=pages()) for _ in range(COUNT)]
    builds = [len(calls) // RULES]
    for mode in ("dark", "light"):
        before = len(calls)
        theme.set_mode(mode)
        builds.append((len(calls) - before) // RULES)
    tabs_module.get_qss_style = get_qss_style
    return made, builds


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    PyIconify(key="check")  # icons and fonts loaded before anything is timed
    ours, builds = counted_builds()
    ok = builds == [1, 1, 0]
    print(f"theme part builds for {COUNT} Tabs, light / dark / light again: "
          f"{builds[0]} / {builds[1]} / {builds[2]}  (target 1 / 1 / 0)  {'ok' if ok else 'OVER TARGET'}")

    theme = useTheme()
    plain = [python_tabs() for _ in range(COUNT)]
    texts = {mode: Tabs._get_stylesheet(mode) for mode in ("light", "dark")}
    direct_mode = ["light"]

    def restyle_directly():
        direct_mode[0] = "dark" if direct_mode[0] == "light" else "light"
        text = texts[direct_mode[0]]
        for widget in plain:
            widget.setStyleSheet(text)

    for _ in range(4):
        theme.toggle_mode()
        restyle_directly()
    ok &= report(f"theme change on {COUNT} Tabs / same text set directly",
                 *side_by_side(theme.toggle_mode, restyle_directly, rounds=30), target=1.2)
    del ours, plain, app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
