"""A window that shows every velkin.material widget, in the light or dark theme.

    python examples/gallery.py                   # interactive
    python examples/gallery.py --screenshot DIR  # render light and dark PNGs offscreen, then exit
"""

import argparse
import os
import sys

from qtpy.QtCore import Qt
from qtpy.QtWidgets import (
    QApplication,
    QComboBox,
    QFrame,
    QGridLayout,
    QHBoxLayout,
    QLabel,
    QPushButton,
    QVBoxLayout,
    QWidget,
)

from velkin.hooks import State
from velkin.i18n.use_translation import TEXTS, i18n, translate
from velkin.material.pagination import Pagination
from velkin.material.styles import useTheme


def aria_label(item_type, page, selected):
    words = {"first": "First page", "previous": "Previous page", "next": "Next page", "last": "Last page"}
    if item_type in words:
        return translate(words[item_type])
    return translate("Go to page {page}").format(page=page) + (" *" if selected else "")


class PaginationSection(QFrame):
    """Pagination bars in their main configurations."""

    def __init__(self):
        super().__init__()
        self.page = State(4)
        self.labels = State(aria_label)
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)
        rows = [
            ("count=10", Pagination(count=10)),
            ("outlined, rounded, first/last", Pagination(count=10, page=5, variant="outlined", shape="rounded",
                                                         showFirstButton=True, showLastButton=True, color="primary")),
            ("small, siblingCount=0", Pagination(count=20, page=10, size="small", siblingCount=0, color="secondary")),
            ("large, boundaryCount=2", Pagination(count=30, page=15, size="large", boundaryCount=2)),
            ("disabled", Pagination(count=10, page=3, disabled=True)),
            ("following a State", Pagination(count=12, page=self.page, getItemAriaLabel=self.labels,
                                             onChange=lambda _, p: self.page.set_value(p))),
        ]
        for i, (caption, bar) in enumerate(rows):
            grid.addWidget(QLabel(caption), i, 0)
            grid.addWidget(bar, i, 1, Qt.AlignmentFlag.AlignLeft)
        self.current = QLabel()
        grid.addWidget(self.current, len(rows), 1)
        self.page.valueChanged.connect(self.show_page)
        i18n.langChanged.connect(self.retranslate)
        self.show_page()

    def show_page(self, *_):
        self.current.setText(f"{translate('Page')}: {self.page.value}")

    def retranslate(self):
        self.labels.set_value(lambda *a: aria_label(*a))  # a new value makes the bar rename its items
        self.show_page()


class Gallery(QWidget):
    def __init__(self):
        super().__init__()
        self.setObjectName("Gallery")
        self.setWindowTitle("velkin.material gallery")
        top = QHBoxLayout()
        self.mode = QPushButton()
        self.mode.clicked.connect(useTheme().toggle_mode)
        self.language = QComboBox()
        self.language.addItems(list(TEXTS))
        self.language.currentTextChanged.connect(i18n.set_language)
        top.addWidget(QLabel("<b>velkin.material</b>"))
        top.addStretch(1)
        top.addWidget(self.mode)
        top.addWidget(self.language)
        layout = QVBoxLayout(self)
        layout.addLayout(top)
        title = QLabel("<h3>Pagination</h3>")
        layout.addWidget(title)
        layout.addWidget(PaginationSection())
        layout.addStretch(1)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        palette = useTheme().palette
        self.mode.setText("Dark theme" if palette.mode == "light" else "Light theme")
        self.setStyleSheet(
            f"#Gallery {{ background-color: {palette.background.paper}; }}"
            f" #Gallery QLabel {{ color: {palette.text.primary}; }}"
        )


def screenshots(directory):
    os.makedirs(directory, exist_ok=True)
    written = []
    for mode in ("light", "dark"):
        useTheme().set_mode(mode)
        gallery = Gallery()
        gallery.resize(900, 520)
        gallery.show()
        QApplication.processEvents()
        path = os.path.join(directory, f"gallery-{mode}.png")
        if not gallery.grab().save(path):
            raise SystemExit(f"could not write {path}")
        written.append(path)
        gallery.close()
    for path in written:
        print(f"wrote {path}")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="DIR", help="render light and dark screenshots to DIR and exit")
    args = parser.parse_args(argv)
    if args.screenshot:
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
    app = QApplication.instance() or QApplication(sys.argv[:1])
    if args.screenshot:
        screenshots(os.path.abspath(args.screenshot))
        return 0
    gallery = Gallery()
    gallery.resize(900, 520)
    gallery.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
