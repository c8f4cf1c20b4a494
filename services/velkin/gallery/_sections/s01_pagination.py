"""Pagination bars in their main configurations."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QLabel, QVBoxLayout

from velkin.hooks import State
from velkin.i18n.use_translation import i18n, translate
from velkin.material.pagination import Pagination

TITLE = "Pagination"


def aria_label(item_type, page, selected):
    words = {"first": "First page", "previous": "Previous page", "next": "Next page", "last": "Last page"}
    if item_type in words:
        return translate(words[item_type])
    return translate("Go to page {page}").format(page=page) + (" *" if selected else "")


class Section(QFrame):
    """Pagination bars in their main configurations."""

    def __init__(self):
        super().__init__()
        self.page = State(4)
        self.labels = State(aria_label)
        layout = QVBoxLayout(self)
        rows = [
            ("count=10", Pagination(count=10)),
            ("outlined, rounded, first/last", Pagination(count=10, page=5, variant="outlined", shape="rounded",
                                                         showFirstButton=True, showLastButton=True, color="primary")),
            ("small, siblingCount=0", Pagination(count=20, page=10, size="small", siblingCount=0, color="secondary")),
            ("large, boundaryCount=2, siblingCount=0", Pagination(count=30, page=15, size="large", boundaryCount=2,
                                                                  siblingCount=0)),
            ("disabled", Pagination(count=10, page=3, disabled=True)),
            ("following a State", Pagination(count=12, page=self.page, getItemAriaLabel=self.labels,
                                             onChange=lambda _, p: self.page.set_value(p))),
        ]
        # Each caption sits over its bar, so the widest bar alone sets the section's width.
        for caption, bar in rows:
            layout.addWidget(QLabel(caption))
            layout.addWidget(bar, 0, Qt.AlignmentFlag.AlignLeft)
            layout.addSpacing(6)
        self.current = QLabel()
        layout.addWidget(self.current)
        self.page.valueChanged.connect(self.show_page)
        i18n.langChanged.connect(self.retranslate)
        self.show_page()

    def show_page(self, *_):
        self.current.setText(f"{translate('Page')}: {self.page.value}")

    def retranslate(self):
        self.labels.set_value(lambda *a: aria_label(*a))  # a new value makes the bar rename its items
        self.show_page()
