"""An event handler or style method that fails is reported as an error in a slot is; Qt's call returns."""
import pytest
from qtpy.QtCore import QEvent, QPointF, QSize, Qt
from qtpy.QtGui import QEnterEvent, QMouseEvent
from qtpy.QtWidgets import QApplication, QProxyStyle, QSlider, QStyle, QStyleOptionSlider

from velkin.material.widgets.slider import ClickableSlider, HollowHandleStyle, Slider, SliderHandle

from slider_helpers import frames, press, recorder, release

H = Qt.Orientation.Horizontal


def failing(cls, member):
    """A subclass of `cls` whose `member` raises while the instance's `failing` is set."""

    def method(self, *args):
        if self.failing:
            raise ValueError("refused")
        return getattr(super(broken, self), member)(*args)

    broken = type("Broken", (cls,), {member: method, "failing": False})
    return broken


def mouse(kind, x, y):
    return QMouseEvent(kind, QPointF(x, y), QPointF(x, y), Qt.MouseButton.LeftButton, Qt.MouseButton.LeftButton,
                       Qt.KeyboardModifier.NoModifier)


def enter(w):
    QApplication.sendEvent(w, QEnterEvent(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)))


def leave(w):
    QApplication.sendEvent(w, QEvent(QEvent.Type.Leave))


# (class, member made to fail, how Qt calls the handler, the override named in the report)
CASES = [
    (SliderHandle, "_startAni", enter, "SliderHandle.enterEvent"),
    (SliderHandle, "_startAni", leave, "SliderHandle.leaveEvent"),
    (SliderHandle, "_startAni", lambda w: press(w, 11, 11), "SliderHandle.mousePressEvent"),
    (SliderHandle, "_startAni", lambda w: release(w, 11, 11), "SliderHandle.mouseReleaseEvent"),
    (SliderHandle, "rect", lambda w: w.grab(), "SliderHandle.paintEvent"),
    (Slider, "_posToValue", lambda w: press(w, 50, 11), "Slider.mousePressEvent"),
    (Slider, "_posToValue", lambda w: QApplication.sendEvent(w, mouse(QEvent.Type.MouseMove, 50, 11)),
     "Slider.mouseMoveEvent"),
    (Slider, "_adjustHandlePos", lambda w: w.resize(300, 22), "Slider.resizeEvent"),
    (Slider, "_drawHorizonGroove", lambda w: w.grab(), "Slider.paintEvent"),
    (ClickableSlider, "minimum", lambda w: press(w, 50, 11), "ClickableSlider.mousePressEvent"),
]


@pytest.mark.parametrize("cls, member, deliver, override", CASES, ids=[c[3] for c in CASES])
def test_a_failing_handler_is_reported_and_qt_goes_on(qtbot, qtlog, cls, member, deliver, override):
    broken = failing(cls, member)
    parent = QSlider(H)
    qtbot.addWidget(parent)
    w = broken(parent) if cls is SliderHandle else broken(H)
    if cls is not SliderHandle:
        qtbot.addWidget(w)
    w.resize(222, 22)
    w.show()
    with qtbot.waitExposed(w.window()):  # a handle is on screen only with the slider that holds it
        w.window().show()
    w.failing = True
    with qtbot.capture_exceptions() as caught:
        deliver(w)
    w.failing = False
    assert caught, "the failure was not reported"
    assert all(isinstance(value, ValueError) and str(value) == "refused" for _, value, _ in caught)
    assert any(override in frames(tb) for _, _, tb in caught)
    assert not [r.message for r in qtlog.records if "QPainter" in r.message]


def test_a_failed_press_on_the_track_reports_no_click(qtbot):
    s = failing(Slider, "_posToValue")(H)
    qtbot.addWidget(s)
    s.setFixedSize(222, 22)
    s.show()
    s.failing = True
    clicked = recorder(s.clicked)
    with qtbot.capture_exceptions() as caught:
        press(s, 150, 11)
    assert len(caught) == 1 and (s.value(), clicked) == (0, [])


@pytest.mark.parametrize("key, value", [("groove.height", "tall"), ("handle.size", None)])
def test_a_rectangle_the_configuration_cannot_give_is_the_base_style_s(qtbot, key, value):
    style = HollowHandleStyle()
    style.config[key] = value
    s = QSlider(H)
    qtbot.addWidget(s)
    s.setFixedSize(200, 28)
    opt = QStyleOptionSlider()
    opt.initFrom(s)
    sc = QStyle.SubControl.SC_SliderGroove if key == "groove.height" else QStyle.SubControl.SC_SliderHandle
    with qtbot.capture_exceptions() as caught:
        got = style.subControlRect(QStyle.ComplexControl.CC_Slider, opt, sc, s)
    assert got == QProxyStyle().subControlRect(QStyle.ComplexControl.CC_Slider, opt, sc, s)
    assert [type(value).__name__ for _, value, _ in caught] in (["TypeError"], ["AttributeError"])
    assert style.config["handle.size"] == (QSize(28, 28) if key != "handle.size" else None)
