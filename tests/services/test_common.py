"""The theme colour functions and the overloaded-method decorator."""
import inspect
import pydoc

import pytest
from qtpy.QtCore import QObject, Qt
from qtpy.QtGui import QColor

from velkin.common.overload import singledispatchmethod
from velkin.common.style_sheet import isDarkTheme, themeColor
from velkin.material.styles import useTheme


def test_theme_colour_and_mode_follow_the_theme(qapp):
    assert not isDarkTheme()
    light = themeColor()
    assert isinstance(light, QColor) and light == QColor(useTheme().palette.primary.main)
    light.setAlpha(0)  # a fresh colour each call: changing one changes no other
    assert themeColor().alpha() == 255
    useTheme().set_mode("dark")
    assert isDarkTheme() and themeColor() == QColor(useTheme().palette.primary.main) != light


class Widget(QObject):
    @singledispatchmethod
    def __init__(self, parent=None):
        super().__init__(parent)
        self.form = ("default", parent)

    @__init__.register
    def _(self, orientation: "Qt.Orientation", parent=None):
        super().__init__(parent=parent)
        self.form = ("orientation", orientation)

    @singledispatchmethod
    def describe(self, value):
        return "anything"

    @describe.register(int)
    def _(self, value):
        return f"int {value}"


def test_dispatches_on_the_first_argument(qapp):
    parent = QObject()
    assert Widget().form == ("default", None)
    assert Widget(parent).form == ("default", parent) and Widget(parent).parent() is parent
    w = Widget(Qt.Orientation.Vertical, parent)
    assert w.form == ("orientation", Qt.Orientation.Vertical) and w.parent() is parent
    assert Widget(Qt.Orientation.Horizontal, parent=parent).parent() is parent
    assert (w.describe("x"), w.describe(3), w.describe(True)) == ("anything", "int 3", "int True")


def test_works_through_the_class_and_in_subclasses(qapp):
    class Sub(Widget):
        def __init__(self, *args):
            super().__init__(*args)

    assert Sub(Qt.Orientation.Horizontal).form[0] == "orientation"
    assert Widget.describe(Widget(), 3) == "int 3"
    assert Widget.__init__.__name__ == "__init__"


def test_a_variant_registered_after_calls_is_picked_from_then_on(qapp):
    class Late(QObject):
        @singledispatchmethod
        def describe(self, value):
            return "anything"

    w = Late()
    assert (w.describe(3), w.describe(True)) == ("anything", "anything")
    Late.__dict__["describe"].register(int, lambda self, value: f"int {value}")
    assert (w.describe(3), w.describe(True), w.describe("x")) == ("int 3", "int True", "anything")


def test_register_rejects_what_is_no_type():
    holder = singledispatchmethod(lambda self, x: x)
    with pytest.raises(TypeError):
        holder.register(lambda self, x: x)  # nothing to dispatch on


def test_the_method_describes_every_form(qapp):
    # One signature that the calls of every form bind to, without the instance when read through the class.
    assert str(inspect.signature(Widget)) == "(parent_or_orientation=None, /, parent=None)"
    sig = inspect.signature(Widget)
    for args, kwargs in [((), {}), ((None,), {}), ((), {"parent": None}), ((Qt.Orientation.Vertical, None), {})]:
        sig.bind(*args, **kwargs)
    assert list(inspect.signature(Widget.__init__).parameters)[0] == "self"
    # Forms whose leading parameters share a name keep it, and take it by name too.
    assert str(inspect.signature(Widget().describe)) == "(value)"
    doc = pydoc.getdoc(Widget.__init__)
    assert doc.splitlines()[2:] == ["Widget(parent=None)",
                                    "Widget(orientation: 'Qt.Orientation', parent=None)",
                                    "    for a first argument of type Qt.Orientation"]
    assert "describe(value)\n    for a first argument of type int" in pydoc.getdoc(Widget.describe)
    assert "#" not in pydoc.render_doc(Widget.__init__, renderer=pydoc.plaintext)


def test_forms_that_share_no_leading_argument_get_a_catch_all_signature():
    holder = singledispatchmethod(lambda self, *items: items)
    holder.register(int, lambda self, x, y: (x, y))
    assert str(inspect.signature(holder.__get__(None, object))) == "(self, /, *args, **kwargs)"
