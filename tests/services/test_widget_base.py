import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QFrame

from velkin.i18n import i18n
from velkin.material.widget_base import PyWidgetBase

HOOKS = ("paintEvent", "resizeEvent", "enterEvent", "leaveEvent",
         "mousePressEvent", "mouseReleaseEvent", "focusInEvent")


class W(QFrame, PyWidgetBase):
    pass


def test_cooperative_init_with_qt_keywords(qtbot):
    w = W(objectName="x", minimumWidth=50)
    qtbot.addWidget(w)
    assert (w.objectName(), w.minimumWidth()) == ("x", 50)


def test_qt_handlers_still_dispatch(qtbot):
    assert all(getattr(W, name) is getattr(QFrame, name) for name in HOOKS)
    w = W()
    qtbot.addWidget(w)
    w.setFrameShape(QFrame.Shape.Box)
    w.setLineWidth(4)
    w.setStyleSheet("W { color: #FF0000; background-color: #0000FF; }")
    w._setUpUi(anything=1)
    w.resize(60, 40)
    image = w.grab().toImage()
    assert image.pixelColor(1, 20).name() == "#ff0000"
    assert image.pixelColor(30, 20).name() == "#0000ff"
    assert w.testAttribute(Qt.WidgetAttribute.WA_StyledBackground)


def test_hooks_and_destroy_are_harmless(qtbot):
    w = W()
    qtbot.addWidget(w)
    w._on_destroyed()
    assert all(getattr(PyWidgetBase, name)(w, None) is None for name in HOOKS)


@pytest.mark.parametrize("text, expected", [
    ("Next page", "Page suivante"),
    ("Unknown text", "Unknown text"),
    (3, 3),
    (lambda: "Next page", "Page suivante"),
    (None, None),
])
def test_get_translated_text(qtbot, text, expected):
    i18n.set_language("fr")
    assert W()._getTranslatedText(text) == expected
