import pytest
from qtpy.QtCore import Property, Qt, Signal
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
    w._setUpUi()
    w.resize(60, 40)
    image = w.grab().toImage()
    assert image.pixelColor(1, 20).name() == "#ff0000"
    assert image.pixelColor(30, 20).name() == "#0000ff"
    assert w.testAttribute(Qt.WidgetAttribute.WA_StyledBackground)


class Options(QFrame, PyWidgetBase):
    changed = Signal(int)

    def _get_level(self):
        return self._level

    def _set_level(self, level):
        self._level = level

    level = Property(int, _get_level, _set_level)


def test_set_up_ui_sets_qt_properties_and_connects_signals_by_name(qtbot):
    w = Options()
    qtbot.addWidget(w)
    got = []
    w._setUpUi(minimumWidth=50, toolTip="tip", level=3, changed=got.append, objectNameChanged=got.append)
    assert (w.minimumWidth(), w.toolTip(), w.level) == (50, "tip", 3)
    w.changed.emit(4)
    w.setObjectName("n")
    assert got == [4, "n"]


# A refused name is reported as by the Qt constructor, a refused value by the property's setter itself.
@pytest.mark.parametrize("options, where", [
    (dict(colour="red"), "Options._setUpUi(): "),
    (dict(setToolTip="x"), "Options._setUpUi(): "),
    (dict(_level=1), "Options._setUpUi(): "),
    (dict(width=5), "Options._setUpUi(): "),
    (dict(toolTip="ok", colour="red"), "Options._setUpUi(): "),
    (dict(minimumWidth="wide"), ""),
])
def test_set_up_ui_refuses_what_a_qt_constructor_refuses_in_its_words(qtbot, options, where):
    with pytest.raises(Exception) as qt:
        Options(**options)
    w = Options()
    qtbot.addWidget(w)
    with pytest.raises(Exception) as ours:
        w._setUpUi(**options)
    assert type(ours.value) is type(qt.value)
    assert str(qt.value).startswith("PySide6.QtWidgets.QFrame.__init__(): ")
    assert str(ours.value) == str(qt.value).replace("PySide6.QtWidgets.QFrame.__init__(): ", where, 1)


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
