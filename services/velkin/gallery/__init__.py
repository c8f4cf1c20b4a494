"""A window that shows every velkin.material widget, in the light or dark theme.

    python -m velkin.gallery                   # interactive
    python -m velkin.gallery --screenshot DIR  # render light and dark PNGs offscreen, then exit
    python -m velkin.gallery --thumbnails docs # the README's small pictures of the window

Each widget family is a section module of the gallery's own; ``images`` holds
the sample portraits its avatars show.
"""

import argparse
import os
import sys

from qtpy.QtCore import QSize, Qt, QTimer
from qtpy.QtWidgets import (
    QApplication,
    QComboBox,
    QHBoxLayout,
    QLabel,
    QPushButton,
    QScrollArea,
    QVBoxLayout,
    QWidget,
)

from velkin import host_loop
from velkin.i18n.use_translation import TEXTS, i18n
from velkin.material.styles import useTheme

from ._sections import load_sections
from ._sections.flow import ColumnFlow

__all__ = ["IMAGES", "Gallery", "main", "render"]

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images")
"""The folder of the sample portraits (``portrait-1.png``, ``portrait-2.png``)."""

# The narrowest column; a window 1280 pixels wide holds two.
COLUMN_WIDTH = 560
WINDOW_SIZE = QSize(1280, 800)


class Gallery(QWidget):
    """The gallery window: a top bar with the theme and language switches over every section."""

    def __init__(self) -> None:
        super().__init__()
        self.setObjectName("Gallery")
        self.setWindowTitle("velkin.material gallery")
        top = QHBoxLayout()
        self.mode: QPushButton = QPushButton()
        self.mode.setObjectName("ModeSwitch")
        self.mode.clicked.connect(useTheme().toggle_mode)
        self.language: QComboBox = QComboBox()
        self.language.addItems(list(TEXTS))
        self.language.currentTextChanged.connect(i18n.set_language)
        top.addWidget(QLabel("<b>velkin.material</b>"))
        top.addStretch(1)
        top.addWidget(self.mode)
        top.addWidget(self.language)

        # Everything below the top bar; the screenshots grab it whole. The
        # sections flow into as many columns as the window's width holds.
        self.content: QWidget = QWidget()
        self.content.setObjectName("GalleryContent")
        flow = ColumnFlow(self.content, column_width=COLUMN_WIDTH)
        self.sections: list[QWidget] = []
        for module in load_sections():
            box = QWidget()
            column = QVBoxLayout(box)
            column.setContentsMargins(0, 0, 0, 0)
            column.addWidget(QLabel(f"<h3>{module.TITLE}</h3>"))
            section = module.Section()
            self.sections.append(section)
            column.addWidget(section)
            flow.addWidget(box, wide=getattr(module, "WIDE", False))
        self.scroll_area: QScrollArea = QScrollArea()
        scroll = self.scroll_area
        scroll.setWidgetResizable(True)
        scroll.setWidget(self.content)

        layout = QVBoxLayout(self)
        layout.addLayout(top)
        layout.addWidget(scroll, 1)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self) -> None:
        # The window's own colours follow the theme through the application palette.
        self.mode.setText("Dark theme" if useTheme().mode == "light" else "Light theme")


def render(directory: str, window_only: bool = False, scale: float = 1.0) -> None:
    """Writes gallery-light.png and gallery-dark.png to ``directory``: the whole
    page at the default window width, or the window as it opens, scaled by ``scale``."""
    os.makedirs(directory, exist_ok=True)
    written = []
    for mode in ("light", "dark"):
        useTheme().set_mode(mode)
        gallery = Gallery()
        gallery.resize(WINDOW_SIZE)
        gallery.show()
        host_loop.settle()
        image = (gallery if window_only else gallery.content).grab().toImage()
        if scale != 1.0:
            image = image.scaledToWidth(round(image.width() * scale), Qt.TransformationMode.SmoothTransformation)
        path = os.path.join(directory, f"gallery-{mode}.png")
        if not image.save(path):
            raise SystemExit(f"could not write {path}")
        written.append(path)
        gallery.close()
        gallery.deleteLater()
        host_loop.settle()
    for path in written:
        print(f"wrote {path}")


def report(gallery: Gallery) -> None:
    """Lines for a driver outside the process: "ready" with the screen positions
    of the theme switch and of page item 2 of the first bar, then "page N" and
    "theme MODE" as they change."""
    from velkin.material.pagination import Pagination

    def say(*words: object) -> None:
        print(*words, flush=True)

    bars = gallery.findChildren(Pagination)
    for bar in bars:
        bar.pageChanged.connect(lambda page: say("page", page))
    useTheme().signal.changed.connect(lambda: say("theme", useTheme().mode))

    def centre(widget: QWidget) -> str:
        point = widget.mapToGlobal(widget.rect().center())
        return f"{point.x()},{point.y()}"

    def ready() -> None:
        item = next(b for b in bars[0].page_buttons if getattr(b, "text", lambda: "")() == "2")
        say("ready", f"mode={centre(gallery.mode)}", f"page={centre(item)}")

    # Positions are final once the window is mapped and laid out.
    QTimer.singleShot(300, ready)


def main(argv: list[str] | None = None) -> int:
    """Runs the gallery with the command-line options in ``argv`` (``sys.argv`` when none); returns the exit code."""
    parser = argparse.ArgumentParser(prog="python -m velkin.gallery", description=(__doc__ or "").splitlines()[0])
    parser.add_argument("--screenshot", metavar="DIR", help="render light and dark screenshots to DIR and exit")
    parser.add_argument("--thumbnails", metavar="DIR",
                        help="render the window as it opens, at half size, in both themes to DIR and exit"
                             " (the README's pictures are in docs)")
    parser.add_argument("--report", action="store_true",
                        help="print where the controls are once shown, then a line per page or theme change")
    args = parser.parse_args(argv)
    if args.screenshot or args.thumbnails:
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
    app = QApplication.instance() or QApplication(sys.argv[:1])
    loop = host_loop.install(app)
    if args.screenshot or args.thumbnails:
        if args.screenshot:
            render(os.path.abspath(args.screenshot))
        if args.thumbnails:
            render(os.path.abspath(args.thumbnails), window_only=True, scale=0.5)
        return 0
    gallery = Gallery()
    gallery.resize(WINDOW_SIZE.boundedTo(app.primaryScreen().availableGeometry().size()))
    gallery.move(0, 0)
    gallery.show()
    if args.report:
        report(gallery)
    app.lastWindowClosed.connect(loop.stop)
    try:
        loop.run_forever()
    finally:
        loop.close()
    return 0

