"""Typography, HSpacer, Box and the colour helpers."""
import pytest
from qtpy.QtWidgets import QLabel, QVBoxLayout

from velkin.hooks import State
from velkin.i18n import i18n
from velkin.material.box import Box
from velkin.material.spacer import HSpacer
from velkin.material.styles import useTheme
from velkin.material.system.color_manipulator import alpha
from velkin.material.typography import Typography
from velkin.material.typography.typography import Typography as TypographyFromModule


def test_typography_is_one_class_and_resolves_palette_colours(qtbot):
    assert Typography is TypographyFromModule
    label = Typography(text="/", variant="button", sx={"color": "palette.text.secondary"})
    qtbot.addWidget(label)
    assert label.text() == "/"
    assert useTheme().palette.text.secondary in label.styleSheet()
    useTheme().set_mode("dark")
    assert useTheme().palette.text.secondary in label.styleSheet()


def test_typography_follows_a_state_and_translates_a_callable(qtbot):
    state = State("one")
    label = Typography(text=state)
    translated = Typography(text=lambda: "Next page")
    qtbot.addWidget(label)
    qtbot.addWidget(translated)
    state.set_value("two")
    assert label.text() == "two"
    i18n.set_language("fr")
    assert translated.text() == "Page suivante"


def test_box_lays_out_children_in_a_row_or_column(qtbot):
    a, b = QLabel("a"), QLabel("b")
    column = Box(direction="column", children=[a, b])
    qtbot.addWidget(column)
    assert isinstance(column.layout(), QVBoxLayout)
    assert a.parent() is column and b.parent() is column
    assert HSpacer().sizePolicy().horizontalPolicy().name == "Expanding"


@pytest.mark.parametrize("color, opacity, text", [("#FF0000", 0.5, "rgba(255, 0, 0, 0.5)"), ("#0f0", 2, "rgba(0, 255, 0, 1)")])
def test_alpha(color, opacity, text):
    assert alpha(color, opacity) == text
