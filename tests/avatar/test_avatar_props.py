"""Avatar: the class, its props, their checks and the constructor's steps."""
import inspect

import pytest
from qtpy.QtCore import QPoint, QSize, Qt
from qtpy.QtTest import QTest
from qtpy.QtWidgets import QPushButton, QVBoxLayout, QWidget

from velkin.hooks import State
from velkin.material.avatar import Avatar
from velkin.material.py_iconify import PyIconify
from velkin.material.tostrel import Tostrel
from velkin.material.widget_base import PyWidgetBase

PROPS = ["alt", "badge", "borderWidth", "color", "children", "classes", "component", "customText", "imgProps", "icon",
         "key", "mediumBadge", "onClick", "size", "sizes", "slotProps", "slots", "src", "srcSet", "sx", "variant",
         "text"]
WRAPPED = {"alt", "badge", "borderWidth", "classes", "customText", "imgProps", "icon", "mediumBadge", "onClick",
           "sizes", "slotProps", "slots", "src", "srcSet", "sx", "variant", "text"}


def test_package_exports_the_module_class():
    import velkin.material.avatar.avatar as module

    assert Avatar is module.Avatar
    assert Avatar.__bases__ == (QPushButton, PyWidgetBase)


def test_class_namespace_in_order():
    names = [n for n in vars(Avatar) if not n.startswith("__") or n == "__init__"]
    accessors = [f"_{kind}_{p}" for p in PROPS for kind in ("set", "get")]
    expected = ["VALID_VARIANTS", "VALID_SIZES", "__init__", *accessors, "_init_ui", "retranslateUi",
                "_set_stylesheet", "paintEvent"]
    assert [n for n in names if n in expected] == expected
    assert Avatar.VALID_VARIANTS == ["circular", "rounded", "square"] and Avatar.VALID_SIZES == [24, 32, 40, 56]


def test_signature_and_wrapped_setters():
    params = list(inspect.signature(Avatar.__init__).parameters.values())
    assert [p.name for p in params[1:-1]] == PROPS and params[-1].kind is inspect.Parameter.VAR_KEYWORD
    assert params[14].annotation == "Union[State, int]" and params[14].default == 40
    assert {p for p in PROPS if hasattr(getattr(Avatar, f"_set_{p}"), "__wrapped__")} == WRAPPED


def test_defaults(avatar):
    w = avatar()
    for name in ("alt", "badge", "children", "classes", "component", "imgProps", "icon", "key", "onClick", "sizes",
                 "src", "srcSet", "sx", "text"):
        assert getattr(w, f"_{name}") is None, name
    assert (w._borderWidth, w._color, w._customText, w._mediumBadge, w._size, w._variant) == (
        0, "default", False, False, 40, "circular")
    other = avatar()
    assert w._slotProps == {} and w._slots == {} and w._slotProps is not other._slotProps
    assert w._slots is not other._slots


def test_stored_values_and_getters(avatar):
    empty, full = {}, {"a": 1}
    alt = State("portrait")
    w = avatar(slotProps=empty, slots=full, size=100, alt=alt, key=object)
    assert w._slotProps == {} and w._slotProps is not empty and w._slots is full
    assert w._size == 100 and w.size().width() == 100  # no list of sizes is consulted
    assert w._alt is alt and w._get_alt() == "portrait"
    alt.value = "other"
    assert w._get_alt() == "other"
    assert w._key is object


def test_positional_values_follow_the_parameter_order(avatar):
    w = avatar("alt text", "primary")
    assert (w._alt, w._badge, w._text) == ("alt text", "primary", None)
    with pytest.raises(TypeError, match="__init__"):
        Avatar(*([None] * 23))


class NoTruth:
    def __bool__(self):
        raise RuntimeError("no truth value")


@pytest.mark.parametrize("props, error", [
    ({"variant": "oval"}, ValueError),
    ({"variant": None}, TypeError),
    ({"text": 5}, TypeError),
    ({"customText": 1}, TypeError),
    ({"borderWidth": "2"}, TypeError),
    ({"borderWidth": -1}, ValueError),
    ({"icon": 3}, TypeError),
    ({"icon": "no-such-icon"}, ValueError),
    ({"onClick": 3}, TypeError),
    ({"classes": []}, TypeError),
    ({"text": lambda: "x"}, TypeError),  # a callable text comes in a State
    ({"text": State(lambda language: "x")}, ValueError),  # ... and is called with no argument
    ({"sx": lambda theme: {}}, ValueError),
    ({"customText": State(NoTruth())}, TypeError),  # read by its truth value, which it has none of
    ({"icon": State(NoTruth())}, TypeError),
    ({"color": "blue", "text": "a"}, ValueError),  # neither a theme key nor a "#" colour
    ({"color": "#zzzzzz", "text": "a"}, ValueError),
    ({"color": "x#y"}, ValueError),
    ({"color": 3}, TypeError),
    ({"size": 1}, ValueError),
    ({"size": -4}, ValueError),
    ({"size": 2**64}, ValueError),
    ({"size": float("nan")}, ValueError),
    ({"size": "abc"}, ValueError),
    ({"size": None}, TypeError),
    ({"size": QSize(40, -1)}, ValueError),
    # A State's value is checked where the avatar reads it, the first time while it is built.
    ({"size": State(2**80)}, ValueError),
    ({"color": State([])}, TypeError),
    ({"onClick": State(3)}, TypeError),
    ({"src": State(3)}, TypeError),
    ({"badge": State(b"x")}, TypeError),
    ({"borderWidth": State(-2), "src": "a.png"}, ValueError),
    ({"alt": State(1.5)}, TypeError),
    ({"text": State(7)}, TypeError),
    ({"text": State(lambda: 7), "customText": True}, TypeError),
    ({"icon": State(1)}, TypeError),
])
def test_refused_values(props, error):
    prop = next(iter(props))
    with pytest.raises(error, match=rf"velkin.material.avatar: invalid (type|value) for '{prop}'"):
        Avatar(**props)


def test_accepted_values(avatar):
    icon = PyIconify("close")
    assert avatar(variant="square")._variant == "square"
    assert avatar(icon=icon, text="x")._icon is icon
    assert avatar(children=5, component=[], key={})._children == 5  # not checked


def test_refused_setter_leaves_the_member(avatar):
    w = avatar(variant="rounded")
    with pytest.raises(ValueError):
        w._set_variant("oval")
    assert w._variant == "rounded"


def test_setter_after_construction_only_stores(avatar):
    w = avatar(text="john")
    w._set_text("mary")
    assert w._text == "mary" and w.text() == "J"


def test_extra_options_reach_the_button(qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    w = Avatar(text="a", parent=parent, toolTip="hello")
    assert w.parent() is parent and w.toolTip() == "hello"


@pytest.mark.parametrize("make, base", [(Avatar, "QPushButton"), (Tostrel, "QFrame")])
def test_unknown_options_fail_as_for_any_qt_widget(qtbot, make, base):
    with pytest.raises(AttributeError, match=rf"^PySide6.QtWidgets.{base}.__init__\(\): 'colour' is not a Qt property "
                                             r"or a signal$"):
        make(colour="red")
    w = make(toolTip="tip", statusTip="status")
    qtbot.addWidget(w)
    assert w.toolTip() == "tip" and w.statusTip() == "status"


class Beneath(QWidget):
    """A window holding one avatar, recording the presses that reach it."""

    def __init__(self, **props):
        super().__init__()
        self.pressed = []
        self.avatar = Avatar(**props)
        QVBoxLayout(self).addWidget(self.avatar)

    def mousePressEvent(self, event):
        self.pressed.append(event.position().toPoint())

    def click_avatar(self, qtbot):
        """A mouse click where the avatar is, routed as the window system would."""
        with qtbot.waitExposed(self):
            self.show()
        at = self.avatar.mapToParent(QPoint(10, 10))
        QTest.mouseClick(self.windowHandle(), Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, at)
        return at


def test_on_click_called_by_click_and_by_the_mouse(qtbot):
    calls = []
    window = Beneath(text="a", onClick=lambda *a: calls.append(a))
    qtbot.addWidget(window)
    window.avatar.click()
    assert len(calls) == 1
    window.click_avatar(qtbot)
    assert len(calls) == 2 and window.pressed == []
    assert not window.avatar.testAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)


def test_without_on_click_the_mouse_reaches_the_widget_beneath(qtbot):
    window = Beneath(text="a")
    qtbot.addWidget(window)
    clicked = []
    window.avatar.clicked.connect(lambda *a: clicked.append(a))
    at = window.click_avatar(qtbot)
    assert window.pressed == [at] and clicked == []
    assert window.avatar.testAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)


def test_on_click_state_is_taken_once(avatar):
    calls = []
    state = State(lambda *a: calls.append("first"))
    w = avatar(onClick=state)
    state.value = lambda *a: calls.append("second")
    w.click()
    assert calls == ["first"]
    nothing = avatar(onClick=State(None))
    nothing.click()
    assert nothing.testAttribute(Qt.WidgetAttribute.WA_TransparentForMouseEvents)


def test_allowed_variants_are_the_class_list_itself(avatar, monkeypatch):
    monkeypatch.setattr(Avatar, "VALID_VARIANTS", Avatar.VALID_VARIANTS)  # restored after the test
    Avatar.VALID_VARIANTS.append("oval")
    try:
        assert avatar(variant="oval").property("variant") == "square"
    finally:
        Avatar.VALID_VARIANTS.remove("oval")


class Recording(Avatar):
    """An avatar that records its setters, steps and the getters its steps read."""

    log = []


def _recorder(name):
    def record(self, *args, **kwargs):
        Recording.log.append(name)
        return getattr(Avatar, name)(self, *args, **kwargs)
    return record


for _name in [n for n in vars(Avatar) if n.startswith(("_set_", "_get_"))] + ["_init_ui", "retranslateUi"]:
    setattr(Recording, _name, _recorder(_name))


class _Signal:
    def __init__(self, name):
        self.name = name

    def connect(self, slot):
        Recording.log.append(f"connect {self.name}")


def test_construction_steps_in_order(qtbot, monkeypatch):
    import velkin.material.avatar.avatar as module

    class Translator:
        langChanged = _Signal("langChanged")

    monkeypatch.setattr(module, "i18n", Translator())
    Recording.log = []
    w = Recording(text="john", onClick=lambda *a: None)
    qtbot.addWidget(w)
    log = [step for step in Recording.log if not step.startswith("_get_") or step == "_get_onClick"]
    setters = [f"_set_{p}" for p in PROPS]
    assert log == [*setters, "_init_ui", "_set_stylesheet", "connect langChanged", "retranslateUi",
                   "_get_onClick", "_get_onClick"]

    Recording.log = []
    w = Recording(text="john")
    qtbot.addWidget(w)
    assert [step for step in Recording.log if step == "_get_onClick"] == ["_get_onClick"]


def test_the_shown_text_reads_the_custom_text_flag_first(qtbot):
    w = Recording(text="john", customText=True)
    qtbot.addWidget(w)
    Recording.log = []
    w.retranslateUi()
    # The shown text first; the name then reads what it is named by.
    assert [s for s in Recording.log if s.startswith("_get_")][:2] == ["_get_customText", "_get_text"]
