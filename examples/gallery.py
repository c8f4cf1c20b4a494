"""A window that shows every velkin.material widget, in the light or dark theme.

    python examples/gallery.py                   # interactive
    python examples/gallery.py --screenshot DIR  # render light and dark PNGs offscreen, then exit

Each widget family is a section module in ``examples/sections``.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qtpy.QtCore import Qt, QTimer  # noqa: E402
from qtpy.QtWidgets import (  # noqa: E402
    QApplication,
    QComboBox,
    QGridLayout,
    QHBoxLayout,
    QLabel,
    QPushButton,
    QScrollArea,
    QVBoxLayout,
    QWidget,
)

from sections import load_sections  # noqa: E402
from velkin import host_loop  # noqa: E402
from velkin.i18n.use_translation import TEXTS, i18n  # noqa: E402
from velkin.material.styles import useTheme  # noqa: E402

COLUMNS = 2


class Gallery(QWidget):
    def __init__(self):
        super().__init__()
        self.setObjectName("Gallery")
        self.setWindowTitle("velkin.material gallery")
        top = QHBoxLayout()
        self.mode = QPushButton()
        self.mode.setObjectName("ModeSwitch")
        self.mode.clicked.connect(useTheme().toggle_mode)
        self.language = QComboBox()
        self.language.addItems(list(TEXTS))
        self.language.currentTextChanged.connect(i18n.set_language)
        top.addWidget(QLabel("<b>velkin.material</b>"))
        top.addStretch(1)
        top.addWidget(self.mode)
        top.addWidget(self.language)

        # Everything below the top bar; the screenshots grab it whole.
        self.content = QWidget()
        self.content.setObjectName("GalleryContent")
        grid = QGridLayout(self.content)
        grid.setHorizontalSpacing(32)
        grid.setVerticalSpacing(24)
        self.sections = []
        for i, module in enumerate(load_sections()):
            box = QVBoxLayout()
            box.addWidget(QLabel(f"<h3>{module.TITLE}</h3>"))
            section = module.Section()
            # A section keeps its natural width; the window scrolls rather than squeezing it.
            section.setMinimumWidth(section.sizeHint().width())
            self.sections.append(section)
            box.addWidget(section)
            box.addStretch(1)
            grid.addLayout(box, i // COLUMNS, i % COLUMNS, Qt.AlignmentFlag.AlignTop)
        scroll = QScrollArea()
        scroll.setWidgetResizable(True)
        scroll.setWidget(self.content)

        layout = QVBoxLayout(self)
        layout.addLayout(top)
        layout.addWidget(scroll, 1)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        palette = useTheme().palette
        self.mode.setText("Dark theme" if palette.mode == "light" else "Light theme")
        self.setStyleSheet(
            f"#Gallery, #GalleryContent {{ background-color: {palette.background.paper}; }}"
            f" #Gallery QLabel {{ color: {palette.text.primary}; }}"
        )


def screenshots(directory):
    os.makedirs(directory, exist_ok=True)
    written = []
    for mode in ("light", "dark"):
        useTheme().set_mode(mode)
        gallery = Gallery()
        gallery.resize(1200, 800)
        gallery.show()
        host_loop.settle()
        content = gallery.content
        content.resize(content.sizeHint().expandedTo(content.size()))
        host_loop.settle()
        path = os.path.join(directory, f"gallery-{mode}.png")
        if not content.grab().save(path):
            raise SystemExit(f"could not write {path}")
        written.append(path)
        gallery.close()
        gallery.deleteLater()
        host_loop.settle()
    for path in written:
        print(f"wrote {path}")


def report(gallery):
    """Lines for a driver outside the process: "ready" with the screen positions
    of the theme switch and of page item 2 of the first bar, then "page N" and
    "theme MODE" as they change."""
    from velkin.material.pagination import Pagination

    def say(*words):
        print(*words, flush=True)

    bars = gallery.findChildren(Pagination)
    for bar in bars:
        bar.pageChanged.connect(lambda page: say("page", page))
    useTheme().signal.changed.connect(lambda: say("theme", useTheme().mode))

    def centre(widget):
        point = widget.mapToGlobal(widget.rect().center())
        return f"{point.x()},{point.y()}"

    def ready():
        item = next(b for b in bars[0].page_buttons if getattr(b, "text", lambda: "")() == "2")
        say("ready", f"mode={centre(gallery.mode)}", f"page={centre(item)}")

    # Positions are final once the window is mapped and laid out.
    QTimer.singleShot(300, ready)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="DIR", help="render light and dark screenshots to DIR and exit")
    parser.add_argument("--report", action="store_true",
                        help="print where the controls are once shown, then a line per page or theme change")
    args = parser.parse_args(argv)
    if args.screenshot:
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
    app = QApplication.instance() or QApplication(sys.argv[:1])
    loop = host_loop.install(app)
    if args.screenshot:
        screenshots(os.path.abspath(args.screenshot))
        return 0
    gallery = Gallery()
    gallery.resize(1200, 800)
    gallery.move(0, 0)
    gallery.show()
    if args.report:
        report(gallery)
    app.lastWindowClosed.connect(loop.stop)
    with loop:
        loop.run_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
