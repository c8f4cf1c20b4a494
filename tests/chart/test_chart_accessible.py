"""For assistive technology a chart is a chart: named by its title, described by what it shows in the current
language, never focusable, with nothing of Qt's view inside."""
import pytest
from qtpy.QtGui import QAccessible

from velkin.i18n import i18n
from velkin.material.chart import ChartPolarArea, Fenlow

NAME, DESCRIPTION = QAccessible.Text.Name, QAccessible.Text.Description
SERIES = [{"name": "Sales", "data": [3, 5, 2]}, {"name": "Costs", "data": [1, 2, 1]}]


@pytest.mark.parametrize("make, name, described, in_french", [
    (lambda: Fenlow(type="bar", series=SERIES, options={"categories": ["a", "b", "c"]}, title="Quarter"),
     "Quarter", "Bar chart. Series: Sales, Costs. Categories: a, b, c",
     "Graphique en barres. Séries : Sales, Costs. Catégories : a, b, c"),
    (lambda: Fenlow(type="barPercent", series=SERIES[:1], options={"xaxis": {"categories": ["x"]}}),
     "", "Percentage bar chart. Series: Sales. Categories: x",
     "Graphique en barres empilées à 100 %. Séries : Sales. Catégories : x"),
    # Without data nothing is drawn, the title neither.
    (lambda: Fenlow(series=None, title=lambda: "Empty"), "", "Bar chart", "Graphique en barres"),
    (lambda: ChartPolarArea(series=[3, 5.5, 2], options={"labels": ["a", "b", "c"]}, title="Share"),
     "Share", "Polar area chart. Values: 3, 5.5, 2. Categories: a, b, c",
     "Graphique en aires polaires. Valeurs : 3, 5.5, 2. Catégories : a, b, c"),
])
def test_a_chart_is_named_by_its_title_and_described_by_what_it_shows(qtbot, listening, make, name, described,
                                                                    in_french):
    chart = make()
    qtbot.addWidget(chart)
    face = QAccessible.queryAccessibleInterface(chart)
    assert (face.role(), face.text(NAME), face.text(DESCRIPTION)) == (QAccessible.Role.Chart, name, described)
    assert face.childCount() == 0 and not face.state().focusable
    i18n.set_language("fr")
    assert face.text(DESCRIPTION) == in_french
