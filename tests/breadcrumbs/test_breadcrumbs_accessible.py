"""For assistive technology: every separator of a trail is a separator, named by what it shows, with no action."""
import pytest
from qtpy.QtGui import QAccessible, QIcon, QPixmap
from qtpy.QtWidgets import QPushButton

from velkin.i18n import i18n
from velkin.material.breadcrumbs import Breadcrumbs

NAME = QAccessible.Text.Name


def icon():
    pixmap = QPixmap(12, 12)
    pixmap.fill()
    return QIcon(pixmap)


@pytest.mark.parametrize("separator, name, name_fr", [
    ("/", "/", "/"),
    (">", ">", ">"),
    (icon, "Separator", "Séparateur"),
])
def test_separators_are_separators_named_by_what_they_show(qtbot, listening, separator, name, name_fr):
    trail = Breadcrumbs(children=[QPushButton("Home"), QPushButton("Library"), QPushButton("Books")],
                        separator=separator() if callable(separator) else separator)
    qtbot.addWidget(trail)
    face = QAccessible.queryAccessibleInterface(trail)
    kids = [face.child(i) for i in range(face.childCount())]
    assert [kid.text(NAME) for kid in kids[:5]] == ["Home", name, "Library", name, "Books"]
    for separator_face in kids[1:4:2]:
        assert separator_face.role() == QAccessible.Role.Separator
        assert separator_face.actionInterface().actionNames() == []
        assert not separator_face.state().focusable
    i18n.set_language("fr")
    assert kids[1].text(NAME) == name_fr
