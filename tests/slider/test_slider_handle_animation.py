"""The handle's inner dot grows, shrinks and reports presses."""
import gc

import pytest
from qtpy.QtCore import QAbstractAnimation, QPointF
from qtpy.QtGui import QEnterEvent
from qtpy.QtWidgets import QApplication, QWidget
from qtpy.QtCore import QEvent

from velkin.material.widgets.slider import Slider, SliderHandle

from slider_helpers import press, recorder, release


@pytest.fixture
def handle(qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    h = SliderHandle(parent)
    parent.show()
    yield h
    del parent


def enter(h):
    QApplication.sendEvent(h, QEnterEvent(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)))


def leave(h):
    QApplication.sendEvent(h, QEvent(QEvent.Type.Leave))


def finished(h):
    return h.radiusAni.state() == QAbstractAnimation.State.Stopped


@pytest.mark.parametrize(
    "action, end",
    [(enter, 6), (leave, 5), (lambda h: press(h, 11, 11), 4), (lambda h: release(h, 11, 11), 6)],
)
def test_each_event_animates_to_its_radius(qtbot, handle, action, end):
    action(handle)
    assert handle.radiusAni.endValue() == end
    assert handle.radiusAni.targetObject() is handle and handle.radiusAni.propertyName() == b"radius"
    qtbot.waitUntil(lambda: finished(handle) and handle.radius == end)
    assert handle.property("radius") == end


def test_press_and_release_emit_their_signals(handle):
    pressed, released = recorder(handle.pressed), recorder(handle.released)
    press(handle, 11, 11)
    release(handle, 11, 11)
    assert (pressed, released) == ([None], [None])


def test_an_interrupted_animation_restarts_from_the_radius_shown(qtbot, handle):
    handle.radius = 20
    handle._startAni(0)
    qtbot.waitUntil(lambda: 2 < handle.radius < 18)
    shown = handle.radius
    enter(handle)
    assert handle.radiusAni.startValue() == shown and handle.radiusAni.endValue() == 6
    qtbot.waitUntil(lambda: finished(handle) and handle.radius == 6)


def test_radius_property_stores_and_repaints(handle):
    handle.setProperty("radius", 9)
    assert handle.radius == 9 and handle._radius == 9


def test_no_animation_step_runs_after_the_slider_is_gone(qtbot):
    parent = Slider()
    parent.show()
    h = parent.handle
    animation = h.radiusAni
    steps = recorder(animation.valueChanged)
    enter(h)
    parent.deleteLater()
    del h, parent, animation
    QApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    gc.collect()
    seen = len(steps)
    qtbot.wait(150)
    assert len(steps) == seen
