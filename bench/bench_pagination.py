"""Pagination benchmarks: ratios measured side by side in one run.

1. Constructing Pagination(count=100) against a Python twin building the
   same child widgets (named, and held at their size), layout and final
   style sheet, connected to move between pages and to follow the theme and
   the language as the bar is; the twin runs none of our prop checks.
   100 bars a round, once the harness has seen that the twin shows what
   the bar shows as built and after mode and language changes
   (target <= 1.0).
2. Rebuilding the page items for count=10**9 against count=10 (target <= 1.1):
   the window's cost must not grow with the page count.
3. A theme mode change over 300 shown Pagination(count=100) bars in a scroll
   area against its limit: the same texts set directly where they differ, the
   bars repainted, the same settle (target <= 1.25).

Each pair is timed in alternation, many rounds, and compared by median.
"""

import os
import sys
import uuid

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
os.environ.setdefault("QT_API", "pyside6")

from qtpy.QtCore import Qt  # noqa: E402
from qtpy.QtWidgets import QApplication, QFrame, QHBoxLayout, QLabel, QSizePolicy  # noqa: E402

from velkin import host_loop  # noqa: E402
from velkin._____assets import ASSETS  # noqa: E402
from velkin.i18n.use_translation import i18n, translate  # noqa: E402
from velkin.material.button import Button, IconButton  # noqa: E402
from velkin.material.pagination import Pagination  # noqa: E402
from velkin.material.py_iconify import Iconify  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402
from velkin.material.styles.create_theme.components.get_qss_styles import get_qss_style  # noqa: E402

from harness import (  # noqa: E402
    construct_vs_twin, drain, mode_change_vs_limit, release, report, shown_in_scroll_area, side_by_side)


class PythonBar(QFrame):
    """The widget class a Python version would define: it moves between pages, restyles on a theme change
    and names its items again on a language change."""

    def go_to_page(self, page):
        pass

    def prev_page(self):
        pass

    def next_page(self):
        pass

    def restyle(self):
        self.setStyleSheet(bar_style(self.objectName()))

    def retranslate(self):
        for item, text, page, tooltip in self.names:
            named(item, text, page, tooltip)

    def _on_destroyed(self):
        pass


def named(item, text, page=None, tooltip=True):
    name = translate(text)
    if page is not None:
        name = name.replace("{page}", str(page))
    item.setAccessibleName(name)
    if tooltip:
        item.setToolTip(name)


def bar_style(name):
    root = get_qss_style(useTheme().components["Pagination"]["styles"]["root"])
    return (
        f"\n            #{name} {{\n                {root}\n                \n                \n            }}"
        f"\n            #{name}:disabled {{\n                opacity: 0.5;\n            }}\n            \n        "
    )


def python_bar(count=100):
    """What Pagination(count=100) builds and follows, written out by hand."""
    theme = useTheme()
    frame = PythonBar()
    name = f"Pagination-{uuid.uuid4()}"
    frame.setObjectName(name)
    frame.names = []

    def name_item(item, text, page=None, tooltip=True):
        frame.names.append((item, text, page, tooltip))
        named(item, text, page, tooltip)

    theme.signal.changed.connect(frame.restyle)
    layout = QHBoxLayout()
    frame.setLayout(layout)
    layout.setContentsMargins(0, 0, 0, 0)
    layout.setSpacing(theme.spacing(1))
    frame.setSizePolicy(QSizePolicy.Policy.Maximum, QSizePolicy.Policy.Maximum)
    prev = IconButton(icon=Iconify(key=ASSETS.ICONS.ARROW_LEFT), size="medium", variant="text", color="standard",
                      disabled=False)
    prev.clicked.connect(frame.prev_page)
    layout.addWidget(prev)
    name_item(prev, "Go to previous page")
    pages = []
    for page in (1, 2, "...", count):
        if page == "...":
            item = QLabel("...")
            item.setAlignment(Qt.AlignmentFlag.AlignCenter)
        else:
            item = Button(text=str(page), size="medium", variant="text", color="standard",
                          sx={"border-radius": "18px"}, disabled=False, selected=page == 1)
            item.setMinimumWidth(36)
            item.clicked.connect(lambda checked=False, page=page: frame.go_to_page(page))
            name_item(item, "page {page}" if page == 1 else "Go to page {page}", page, tooltip=False)
        layout.addWidget(item)
        pages.append(item)
    nxt = IconButton(icon=Iconify(key=ASSETS.ICONS.ARROW_RIGHT), size="medium", variant="text", color="standard",
                     disabled=False)
    nxt.clicked.connect(frame.next_page)
    layout.addWidget(nxt)
    name_item(nxt, "Go to next page")
    prev.setEnabled(False)
    nxt.setEnabled(True)
    frame.setStyleSheet(bar_style(name))
    for item in pages:  # numbered items keep at least their size hint
        if item.text() != "...":
            item.setMinimumWidth(max(36, item.sizeHint().width()))
    frame.destroyed.connect(frame._on_destroyed)
    i18n.langChanged.connect(frame.retranslate)
    return frame


def main():
    app = QApplication.instance() or QApplication(sys.argv[:1])
    ok = construct_vs_twin("construct Pagination(count=100) / Python twin", lambda: Pagination(count=100), python_bar)

    small, huge = Pagination(count=10), Pagination(count=10**9)

    def rebuild(bar):
        def run():
            bar.create_page_buttons()
            return bar

        return run

    for _ in range(20):
        rebuild(huge)()
        rebuild(small)()
        drain()
    ok &= report("page items, count=10**9 / count=10",
                 *side_by_side(rebuild(huge), rebuild(small), rounds=400, after=drain), target=1.1,
                 unit="us")
    release([small, huge])

    host_loop.install(app)
    theme = useTheme()
    bars = [Pagination(count=100) for _ in range(300)]
    area = shown_in_scroll_area(bars, host_loop.settle)
    ok &= report("mode change, 300 shown Pagination(count=100) / limit",
                 *mode_change_vs_limit(theme, area, bars, 15, host_loop.settle), target=1.25)
    release(area)
    del app
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
