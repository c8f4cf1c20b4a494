"""Any mix of constructor arguments and settings builds a widget or raises a Python error."""
import warnings

import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QPointF, Qt
from qtpy.QtGui import QColor, QMouseEvent
from qtpy.QtWidgets import QSlider

from velkin.hooks import State
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider

plain = st.one_of(
    st.none(), st.booleans(), st.integers(-(2**40), 2**40), st.floats(allow_nan=True), st.text(max_size=4),
    st.sampled_from([Qt.Orientation.Horizontal, Qt.Orientation.Vertical]), st.lists(st.integers(), max_size=2),
    st.dictionaries(st.text(max_size=3), st.integers(), max_size=2), st.just(QColor(10, 20, 30, 40)),
    st.just(lambda *a: None),
)
value = st.one_of(plain, plain.map(State))
ints = st.integers(-(2**33), 2**33)
KEYS = ["groove.height", "sub-page.color", "add-page.color", "handle.color", "handle.ring-width",
        "handle.hollow-radius", "handle.margin", "handle.size"]
RANDOM = settings(max_examples=50, deadline=None, suppress_health_check=[HealthCheck.function_scoped_fixture])


def mouse(kind, x, y):
    return QMouseEvent(kind, QPointF(x, y), QPointF(x, y), Qt.MouseButton.LeftButton, Qt.MouseButton.LeftButton,
                       Qt.KeyboardModifier.NoModifier)


def paint(w):
    # A setting paint cannot use (a radius of None, say) fails that paint
    # with a Python error, reported to the caller of grab().
    try:
        w.grab()
    except (TypeError, ValueError, OverflowError, AttributeError):
        pass


def drive(qtbot, w, low, high, current, size, at):
    qtbot.addWidget(w)
    for step in (lambda: w.setRange(low, high), lambda: w.setValue(current), lambda: w.resize(*size)):
        try:
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", RuntimeWarning)  # Qt's int range, reported before the error
                step()
        except (TypeError, ValueError, OverflowError):
            pass
    w.show()
    # A setting the style cannot use fails the press as it fails a paint: with a Python error.
    try:
        w.mousePressEvent(mouse(QMouseEvent.Type.MouseButtonPress, *at))
        if isinstance(w, Slider):
            w.mouseMoveEvent(mouse(QMouseEvent.Type.MouseMove, at[1], at[0]))
    except (TypeError, ValueError, OverflowError, AttributeError):
        pass
    assert w.minimum() <= w.value() <= w.maximum()
    paint(w)


@pytest.mark.qt_no_exception_capture
@RANDOM
@given(st.sampled_from([Slider, ClickableSlider]), st.lists(value, max_size=3),
       st.dictionaries(st.sampled_from(["parent", "orientation", "other"]), value, max_size=2),
       ints, ints, ints, st.tuples(st.integers(0, 300), st.integers(0, 300)),
       st.tuples(st.integers(-50, 350), st.integers(-50, 350)))
def test_random_sliders_never_crash(qtbot, cls, args, kwargs, low, high, current, size, at):
    try:
        w = cls(*args, **kwargs)
    except Exception:  # the Qt base rejects unknown options with AttributeError
        return
    drive(qtbot, w, low, high, current, size, at)


@pytest.mark.qt_no_exception_capture
@RANDOM
@given(st.one_of(value, st.dictionaries(st.sampled_from(KEYS + ["x"]), st.one_of(value, st.integers(-5, 20)),
                                        max_size=6)),
       ints, ints, st.tuples(st.integers(0, 300), st.integers(0, 60)), st.booleans())
def test_random_style_configs_never_crash(qtbot, config, low, current, size, down):
    try:
        style = HollowHandleStyle(config)
    except (TypeError, OverflowError):
        return
    s = QSlider(Qt.Orientation.Horizontal)
    s.setStyle(style)
    s.setSliderDown(down)
    drive(qtbot, s, low, low + 100 if abs(low) < 2**31 - 200 else 0, current, size, (size[0] // 2, 5))


@pytest.mark.qt_no_exception_capture
@RANDOM
@given(value, value, st.lists(st.sampled_from(["enter", "leave", "press", "release"]), max_size=4))
def test_random_handles_never_crash(qtbot, parent, radius, events):
    from slider_helpers import press, release

    from velkin.material.widgets.slider import SliderHandle

    try:
        h = SliderHandle(parent)
    except Exception:
        return
    if h.parent() is None:
        qtbot.addWidget(h)
    h.show()
    try:
        h.radius = radius
    except Exception:
        pass
    for event in events:
        {"enter": lambda: h.enterEvent(None), "leave": lambda: h.leaveEvent(None),
         "press": lambda: press(h, 11, 11), "release": lambda: release(h, 11, 11)}[event]()
    paint(h)
    qtbot.wait(20)
