"""Tabs with their icons at each position, icon-only tabs, and a vertical bar that follows a State."""

from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame, QGridLayout, QLabel

from velkin.hooks import State
from velkin.i18n.use_translation import TEXTS, i18n, translate
from velkin.material.py_iconify import PyIconify
from velkin.material.tabs import Tab, Tabs

TITLE = "Tabs"

# The tab labels in the gallery's other languages.
for language, words in {
    "fr": {"Home": "Accueil", "Files": "Fichiers", "Settings": "Réglages", "Current tab": "Onglet courant"},
    "vi": {"Home": "Trang chủ", "Files": "Tệp", "Settings": "Cài đặt", "Current tab": "Thẻ hiện tại"},
}.items():
    for key, text in words.items():
        TEXTS[language].setdefault(key, text)

PAGES = (("home", "Home", "check"), ("files", "Files", "plus"), ("settings", "Settings", "minus"))


def pages(position="top", labels=True, icons=True):
    made = []
    for key, label, icon in PAGES:
        content = QLabel(f"{label} ({key})")
        content.setAlignment(Qt.AlignmentFlag.AlignCenter)
        made.append(Tab(label=label if labels else "", icon=PyIconify(key=icon) if icons else None,
                        iconPosition=position, key=key, children=[content]))
    return made


class Section(QFrame):
    """Tabs in their main configurations."""

    def __init__(self):
        super().__init__()
        self.key = State("files")
        grid = QGridLayout(self)
        grid.setHorizontalSpacing(16)
        rows = [
            ("icon on top", Tabs(children=pages("top"), fixedHeight=130)),
            ("icon at bottom", Tabs(children=pages("bottom"), value="settings", fixedHeight=130)),
            ("icon at start", Tabs(children=pages("start"), fixedHeight=100)),
            ("icon at end", Tabs(children=pages("end"), fixedHeight=100)),
            ("icons only", Tabs(children=pages(labels=False), fixedHeight=100)),
            ("labels, flex-end", Tabs(children=pages(icons=False), justifyContent="flex-end", fixedHeight=100)),
            ("vertical, following a State", Tabs(children=pages(icons=False), orientation="vertical",
                                                 value=self.key, onChange=self.key.set_value, fixedHeight=230)),
        ]
        for i, (caption, tabs) in enumerate(rows):
            tabs.setMinimumWidth(360)
            grid.addWidget(QLabel(caption), i, 0)
            grid.addWidget(tabs, i, 1)
        self.current = QLabel()
        grid.addWidget(self.current, len(rows), 1)
        self.key.valueChanged.connect(self.show_key)
        i18n.langChanged.connect(self.show_key)
        self.show_key()

    def show_key(self, *_):
        self.current.setText(f"{translate('Current tab')}: {self.key.value}")
