"""A responsive grid of 10,000 cards and a stacked container."""

from qtpy.QtWidgets import QFrame, QHBoxLayout, QLabel, QVBoxLayout

from velkin.hooks import State
from velkin.material.button import Button
from velkin.material.grid import Marquen
from velkin.material.skeleton import Skeleton
from velkin.material.stacked import Stacked
from velkin.material.styles import useTheme
from velkin.material.typography import Typography

TITLE = "Layout: Marquen and Stacked"

CARD_COUNT = 10_000
COLORS = ("primary", "secondary", "info", "success", "warning", "error")


class Card(QFrame):
    """A small card: a coloured strip, a title and a caption, in the theme's colours."""

    def __init__(self, title, caption, color):
        super().__init__()
        self.setObjectName("Card")
        self._color = color
        layout = QHBoxLayout(self)
        layout.setContentsMargins(6, 4, 6, 4)
        self.strip = QFrame()
        self.strip.setFixedWidth(4)
        text = QVBoxLayout()
        text.setSpacing(0)
        text.addWidget(Typography(text=title, variant="subtitle2"))
        text.addWidget(Typography(text=caption, variant="caption", sx={"color": "palette.text.secondary"}))
        layout.addWidget(self.strip)
        layout.addLayout(text, 1)
        useTheme().signal.changed.connect(self.restyle)
        self.restyle()

    def restyle(self):
        palette = useTheme().palette
        self.setStyleSheet(f"#Card {{ background-color: {palette.background.main}; border: 1px solid {palette.divider};"
                           f" border-radius: 6px; margin: 3px; }}")
        self.strip.setStyleSheet(f"background-color: {getattr(palette, self._color).main}; border-radius: 2px;")


def card(i):
    return {"component": Card, "renderProps": {"title": f"Card {i + 1:,}", "caption": COLORS[i % len(COLORS)],
                                               "color": COLORS[i % len(COLORS)]}}


class Page(QFrame):
    """A stacked page; `_name` lets the container find it by name."""

    def __init__(self, name, text):
        super().__init__()
        self._name = name
        layout = QVBoxLayout(self)
        layout.setContentsMargins(0, 4, 0, 4)
        layout.addWidget(Typography(text=text, variant="body1"))
        placeholder = QHBoxLayout()
        placeholder.addWidget(Skeleton(width=48, height=48, variant="circular"))
        lines = QVBoxLayout()
        lines.addWidget(Skeleton(width=220, height=12))
        lines.addWidget(Skeleton(width=160, height=12))
        placeholder.addLayout(lines)
        placeholder.addStretch(1)
        layout.addLayout(placeholder)


class Section(QFrame):
    """A grid that builds only the cards in view, and pages that follow an index State."""

    def __init__(self):
        super().__init__()
        layout = QVBoxLayout(self)
        layout.addWidget(QLabel(f"{CARD_COUNT:,} cards; only those in view are built"))
        self.cards = State([card(i) for i in range(CARD_COUNT)])
        self.grid = Marquen(self.cards, rowHeight=56, sm=2, md=3, lg=4, xl=5)
        self.grid.setFixedHeight(250)
        self.grid.setMinimumWidth(480)
        layout.addWidget(self.grid)

        self.page = State(0)
        names = ["profile", "messages", "settings"]
        self.stacked = Stacked(index=self.page, children=[Page(n, f"The {n} page") for n in names])
        buttons = QHBoxLayout()
        for i, name in enumerate(names):
            button = Button(text=name.capitalize(), variant="outlined", size="small")
            button.clicked.connect(lambda _=False, i=i: self.page.set_value(i))
            buttons.addWidget(button)
        by_name = Button(text="Show settings by name", size="small", color="primary")
        by_name.clicked.connect(lambda: self.stacked.show_child(Page, "settings"))
        buttons.addWidget(by_name)
        buttons.addStretch(1)
        layout.addSpacing(8)
        layout.addWidget(QLabel("Stacked pages following an index State"))
        layout.addLayout(buttons)
        layout.addWidget(self.stacked)
