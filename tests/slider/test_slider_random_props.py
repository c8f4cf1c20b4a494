"""Any mix of constructor arguments and settings builds a widget that works or is refused with a Python error
naming what was wrong; a setting changed later that cannot be used, a re-entering slot or a text of any kind
never crashes the process."""
import gc
import warnings

import pytest
import shiboken6
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from qtpy.QtCore import QPointF, QtMsgType, Qt
from qtpy.QtGui import QColor, QMouseEvent
from qtpy.QtWidgets import QSlider, QVBoxLayout, QWidget

from velkin.common.style_sheet import themeColor
from velkin.hooks import State
from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider

from slider_helpers import frames

CALLER = "a widget of the caller's"  # stands for a QWidget, made once the application runs
LONE_SURROGATES = ["\ud800", "a\udfffb"]
plain = st.one_of(
    st.none(), st.booleans(), st.integers(-(2**40), 2**40), st.floats(allow_nan=True), st.text(max_size=4),
    st.sampled_from(LONE_SURROGATES + [CALLER]),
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
    # with a Python error, reported as an error in a slot is; grab() returns.
    w.grab()


def realise(qtbot, values, callers):
    """`values` with each CALLER replaced by a new widget of the caller's, listed in `callers`."""
    out = []
    for v in values:
        if v == CALLER:
            v = QWidget()
            qtbot.addWidget(v)
            callers.append(v)
        out.append(v)
    return out


def build(qtbot, cls, args, kwargs):
    """cls(*args, **kwargs), or None when it is refused; a refused one leaves the caller's widgets alive."""
    callers = []
    args = realise(qtbot, args, callers)
    kwargs = dict(zip(kwargs, realise(qtbot, kwargs.values(), callers)))
    try:
        w = cls(*args, **kwargs)
        w._callers = callers  # the caller keeps its widgets for as long as the test runs
        return w
    except Exception as e:  # the Qt base rejects unknown options with AttributeError
        assert not isinstance(e, UnicodeError)
        gc.collect()
        assert all(shiboken6.isValid(w) for w in callers)
        return None


def only_python_errors(caught):
    assert all(isinstance(value, Exception) and not isinstance(value, UnicodeError) for _, value, _ in caught)


def drive(qtbot, w, low, high, current, size, at):
    """Sets a range, a value and a size, shows, presses, moves and paints: an accepted widget reports nothing."""
    qtbot.addWidget(w)
    # Hidden again before the end, so no paint is left pending.
    with qtbot.capture_exceptions() as caught:
        for step in (lambda: w.setRange(low, high), lambda: w.setValue(current), lambda: w.resize(*size)):
            try:
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", RuntimeWarning)  # Qt's int range, reported before the error
                    step()
            except (TypeError, ValueError, OverflowError):
                pass
        w.show()
        w.mousePressEvent(mouse(QMouseEvent.Type.MouseButtonPress, *at))
        if isinstance(w, Slider):
            w.mouseMoveEvent(mouse(QMouseEvent.Type.MouseMove, at[1], at[0]))
        assert w.minimum() <= w.value() <= w.maximum()
        paint(w)
        w.hide()
    assert not caught, caught


@RANDOM
@given(st.sampled_from([Slider, ClickableSlider]), st.lists(value, max_size=3),
       st.dictionaries(st.sampled_from(["parent", "orientation", "other", "minimum", "minimmum"]), value,
                       max_size=2),
       ints, ints, ints, st.tuples(st.integers(0, 300), st.integers(0, 300)),
       st.tuples(st.integers(-50, 350), st.integers(-50, 350)))
def test_random_sliders_work_or_are_refused(qtbot, cls, args, kwargs, low, high, current, size, at):
    w = build(qtbot, cls, args, kwargs)
    if w is not None:
        drive(qtbot, w, low, high, current, size, at)


@RANDOM
@given(st.one_of(value, st.dictionaries(st.sampled_from(KEYS + ["x"]), st.one_of(value, st.integers(-5, 20)),
                                        max_size=6)),
       ints, ints, st.tuples(st.integers(0, 300), st.integers(0, 60)), st.booleans())
def test_random_style_configs_work_or_are_refused_by_key(qtbot, config, low, current, size, down):
    try:
        style = HollowHandleStyle(config)
    except (TypeError, ValueError) as e:
        assert not isinstance(e, UnicodeError)
        named = ["Argument 'config'"] + [f"'config[\"{key}\"]'" for key in KEYS]
        assert any(name in str(e) for name in named), e
        return
    s = QSlider(Qt.Orientation.Horizontal)
    s.setStyle(style)
    s.setSliderDown(down)
    drive(qtbot, s, low, low + 100 if abs(low) < 2**31 - 200 else 0, current, size, (size[0] // 2, 5))


@RANDOM
@given(value, value, st.lists(st.sampled_from(["enter", "leave", "press", "release"]), max_size=4))
def test_random_handles_work_or_refuse_the_radius(qtbot, parent, radius, events):
    from slider_helpers import press, release

    from velkin.material.widgets.slider import SliderHandle

    h = build(qtbot, SliderHandle, [parent], {})
    if h is None:
        return
    if h.parent() is None:
        qtbot.addWidget(h)
    with qtbot.capture_exceptions() as caught:
        h.show()
        try:
            h.radius = radius
        except (TypeError, ValueError) as e:
            assert "invalid type for 'radius'" in str(e) or "invalid value for 'radius'" in str(e)
        for event in events:
            {"enter": lambda: h.enterEvent(None), "leave": lambda: h.leaveEvent(None),
             "press": lambda: press(h, 11, 11), "release": lambda: release(h, 11, 11)}[event]()
        paint(h)
        qtbot.wait(20)
        h.hide()
    assert not caught, caught


REENTER = r"""
import sys
from qtpy.QtWidgets import QApplication
app = QApplication([])
from velkin.material.widgets.slider import Slider
reported = []
sys.excepthook = lambda kind, value, tb: reported.append(kind.__name__)
s = Slider()
s.resize(22, 222)
s.setRange(0, 100)
def next_value(v):
    s.setValue(v % 100 + 1)  # every value asks for the next one
s.valueChanged.connect(next_value)
s.setValue(1)
s.valueChanged.disconnect(next_value)
s.setValue(50)
print(sorted(set(reported)), s.value(), s.handle.y())
"""


def test_a_slot_that_re_enters_ends_in_recursion_error(run_program):
    # The slider still works afterwards: its handle follows a new value.
    assert run_program(REENTER).split() == ["['RecursionError']", "50", "100"]


def hollow(config_changes):
    style = HollowHandleStyle()
    style.config.update(config_changes)
    s = QSlider(Qt.Orientation.Horizontal)
    s.setStyle(style)
    s._style = style
    return s


# A setting that paint cannot use, put in the style's map after construction, and the override that reports it.
UNUSABLE = [
    (lambda: hollow({"sub-page.color": object()}), "HollowHandleStyle.drawComplexControl"),
    (lambda: hollow({"add-page.color": object()}), "HollowHandleStyle.drawComplexControl"),
    (lambda: hollow({"handle.color": object()}), "HollowHandleStyle.drawComplexControl"),
    (lambda: hollow({"groove.height": "tall"}), "HollowHandleStyle.drawComplexControl"),
    (lambda: hollow({"handle.hollow-radius": 2**70}), "HollowHandleStyle.drawComplexControl"),
]


@pytest.mark.parametrize("make, override", UNUSABLE, ids=range(len(UNUSABLE)))
def test_an_unusable_setting_is_reported_on_every_paint_beside_working_sliders(qtbot, qtlog, make, override):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    good = Slider(Qt.Orientation.Horizontal)
    good.setValue(50)
    broken = make()
    for w in (good, broken, hollow({})):
        w.setFixedSize(222, 28)
        layout.addWidget(w)
    with qtbot.capture_exceptions(), qtbot.waitExposed(window):  # its first paint on screen fails as well
        window.show()
    for _ in range(10):
        with qtbot.capture_exceptions() as caught:
            image = window.grab().toImage()
        assert caught, "the paint's failure was not reported"
        assert any(override in frames(tb) for _, _, tb in caught)
        only_python_errors(caught)
        # The working slider beside it is drawn in full: its accent fill up to the handle.
        at = good.mapTo(window, good.rect().topLeft())
        assert image.pixelColor(at.x() + 50, at.y() + 11).rgb() == themeColor().rgb()
    warnings = [r.message for r in qtlog.records if r.type != QtMsgType.QtDebugMsg]
    assert not [m for m in warnings if "saved" in m or "Painter" in m], warnings
