"""The module's classes, the two Slider constructors and orientation."""
import gc
import inspect
import os
import subprocess
import sys
import weakref

import pytest
from qtpy.QtCore import QEvent, Qt
from qtpy.QtWidgets import QApplication, QProxyStyle, QSlider, QWidget

from velkin.material.widgets import slider as module
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider, SliderHandle

H, V = Qt.Orientation.Horizontal, Qt.Orientation.Vertical


def test_classes_bases_and_docs():
    assert [c.__name__ for c in (SliderHandle, Slider, ClickableSlider, HollowHandleStyle)] == [
        "SliderHandle", "Slider", "ClickableSlider", "HollowHandleStyle"]
    assert SliderHandle.__bases__ == (QWidget,)
    assert Slider.__bases__ == ClickableSlider.__bases__ == (QSlider,)
    assert HollowHandleStyle.__bases__ == (QProxyStyle,)
    assert SliderHandle.__doc__ == " Slider handle "
    assert ClickableSlider.__doc__ == " A slider can be clicked "
    assert HollowHandleStyle.__doc__ == " Hollow handle style "
    # Each slider says what it is: the painted one its look before its two constructor forms.
    summary, *details = [line.strip() for line in Slider.__doc__.strip().splitlines()]
    assert summary != ClickableSlider.__doc__.strip()
    assert "painted" in summary and "handle" in summary and "clicked" in summary
    assert [line for line in details if line] == [
        "Constructors", "------------", "* Slider(`parent`: QWidget = None)",
        "* Slider(`orientation`: Qt.Orientation, `parent`: QWidget = None)"]
    # Each import the module needs is bound in it, the unused ones included.
    for name in ("QSize", "QEasingCurve", "QMouseEvent", "QPainterPath", "QStyleOptionSlider", "themeColor",
                 "isDarkTheme", "singledispatchmethod"):
        assert hasattr(module, name)


@pytest.mark.parametrize(
    "args, kwargs, orientation, min_width, min_height",
    [
        ((), {}, V, 22, 0),
        ((None,), {}, V, 22, 0),
        ((H,), {}, H, 0, 22),
        ((V,), {}, V, 22, 0),
        ((H, None), {}, H, 0, 22),
        ((H,), {"parent": None}, H, 0, 22),
    ],
)
def test_constructor_forms(qtbot, args, kwargs, orientation, min_width, min_height):
    s = Slider(*args, **kwargs)
    qtbot.addWidget(s)
    assert (s.orientation(), s.minimumWidth(), s.minimumHeight()) == (orientation, min_width, min_height)
    assert isinstance(s.handle, SliderHandle) and s.handle.parent() is s
    assert (s.handle.width(), s.handle.height()) == (22, 22)
    assert s.handle.radius == 5 and s.handle.radiusAni.duration() == 100


@pytest.mark.parametrize("cls", [Slider, ClickableSlider])
def test_parent_is_given_by_position_or_name(qtbot, cls):
    parent = QWidget()
    qtbot.addWidget(parent)
    assert cls(parent).parent() is parent
    assert cls(parent=parent).parent() is parent
    oriented = cls(H, parent)
    assert oriented.parent() is parent and oriented.orientation() == H
    assert cls(H, parent=parent).parent() is parent
    assert cls().parent() is None and cls().orientation() == V
    with pytest.raises(TypeError, match="multiple values for argument 'parent'"):
        cls(parent, parent=parent)


def test_constructor_signatures():
    assert list(inspect.signature(Slider._).parameters) == ["self", "orientation", "parent"]
    assert Slider._.__annotations__ == {"orientation": "Qt.Orientation", "parent": "QWidget"}
    assert Slider.setOrientation.__annotations__["return"] == "None"


def test_a_python_subclass_runs_both_constructors(qtbot):
    class Sub(Slider):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, **kwargs)
            self.built = True

    for args in ((), (H,)):
        s = Sub(*args)
        qtbot.addWidget(s)
        assert s.built and s.handle.parent() is s


def test_bad_arguments_are_python_errors(qtbot):
    with pytest.raises(TypeError):
        Slider("sideways")
    with pytest.raises((TypeError, ValueError)):
        Slider(H, 5)
    with pytest.raises(TypeError):
        Slider(H, None, None)


def test_set_orientation_adds_the_other_minimum_and_moves_the_handle(qtbot):
    s = Slider(H)
    qtbot.addWidget(s)
    s.setRange(0, 100)
    s.setValue(50)
    s.resize(222, 222)
    s.show()
    assert (s.handle.x(), s.handle.y()) == (100, 0)
    assert s.setOrientation(V) is None
    assert (s.minimumWidth(), s.minimumHeight()) == (22, 22)
    # The track now runs downward from the top, and the handle with it.
    assert (s.handle.x(), s.handle.y()) == (0, 100)


def test_slider_and_handle_are_freed_with_the_last_reference(qapp):
    s = Slider(H)
    s.show()
    s.setValue(5)
    refs = [weakref.ref(s), weakref.ref(s.handle)]
    del s
    gc.collect()
    QApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert [r() for r in refs] == [None, None]


@pytest.mark.parametrize("service", ["velkin.common.style_sheet", "velkin.common.overload"])
def test_a_missing_service_fails_the_load(service):
    code = f"import sys; sys.modules[{service!r}] = None\nimport velkin.material.widgets.slider"
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    assert result.returncode != 0 and "ModuleNotFoundError" in result.stderr and service in result.stderr


@pytest.mark.parametrize("make, error, message", [
    # ClickableSlider has QSlider's constructors: Qt properties by name, and Qt's refusal of anything else.
    (lambda: ClickableSlider(minimmum=5), AttributeError, "'minimmum' is not a Qt property or a signal"),
    # The others take only their own parameters.
    (lambda: Slider(minimmum=5), TypeError, "unexpected keyword argument 'minimmum'"),
    (lambda: Slider(H, minimum=5), TypeError, "unexpected keyword argument 'minimum'"),
    (lambda: SliderHandle(None, parnet=None), TypeError, "unexpected keyword argument 'parnet'"),
    (lambda: HollowHandleStyle(confg={}), TypeError, "unexpected keyword argument 'confg'"),
])
def test_an_unknown_keyword_option_is_refused(qapp, make, error, message):
    with pytest.raises(error, match=message):
        make()


PARENT = "velkin.material.widgets.slider: invalid type for 'parent': expected QWidget | None"


@pytest.mark.parametrize("make, message", [
    (lambda: Slider("horizontal"), f"{PARENT} (or a Qt.Orientation as the first argument), got str ('horizontal')"),
    (lambda: Slider(H, 3), f"{PARENT}, got int (3)"),
    (lambda: Slider(H, parent=QSlider), f"{PARENT}, got ObjectType (<class "),
    (lambda: ClickableSlider(1), f"{PARENT} (or a Qt.Orientation as the first argument), got int (1)"),
    (lambda: ClickableSlider(V, "w"), f"{PARENT}, got str ('w')"),
    (lambda: SliderHandle([]), f"{PARENT}, got list ([])"),
    # an orientation given by name reaches QSlider as a Qt property: checked as the first argument is
    (lambda: ClickableSlider(orientation=None),
     "velkin.material.widgets.slider: invalid type for 'orientation': expected Qt.Orientation, got NoneType (None)"),
])
def test_a_parent_or_orientation_of_another_type_is_refused_by_name(qapp, make, message):
    with pytest.raises(TypeError) as info:
        make()
    assert str(info.value).startswith(message)


@pytest.mark.parametrize("radius, error, message", [
    ("6", TypeError, "invalid type for 'radius': expected int, got str ('6')"),
    (5.5, TypeError, "invalid type for 'radius': expected int, got float (5.5)"),
    (None, TypeError, "invalid type for 'radius': expected int, got NoneType (None)"),
    (-1, ValueError, "invalid value for 'radius': -1 (expected an int from 0 to 2147483647)"),
    (2**31, ValueError, "invalid value for 'radius': 2147483648 (expected an int from 0 to 2147483647)"),
])
def test_a_radius_the_handle_cannot_draw_is_refused_and_the_old_one_kept(qtbot, radius, error, message):
    s = Slider(H)
    qtbot.addWidget(s)
    with pytest.raises(error) as info:
        s.handle.radius = radius
    assert str(info.value) == f"velkin.material.widgets.slider: {message}"
    assert s.handle.radius == 5
    s.handle.radius = 8
    assert s.handle.radius == 8


def test_clickable_slider_takes_qt_properties_by_name(qtbot):
    s = ClickableSlider(H, minimum=5, maximum=7, toolTip="pick")
    qtbot.addWidget(s)
    assert (s.minimum(), s.maximum(), s.toolTip()) == (5, 7, "pick")
    named = ClickableSlider(orientation=V)
    qtbot.addWidget(named)
    assert named.orientation() == V
