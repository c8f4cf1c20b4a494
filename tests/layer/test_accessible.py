"""Accessible traits: what a widget tells assistive technology where Qt's own interface would be wrong."""

import gc
import weakref

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtGui import QAccessible
from qtpy.QtWidgets import QLabel, QWidget

NAME, DESCRIPTION = QAccessible.Text.Name, QAccessible.Text.Description

pytestmark = pytest.mark.usefixtures("listening")


def interface(widget):
    return QAccessible.queryAccessibleInterface(widget)


def actions(face):
    return face.actionInterface().actionNames()


@pytest.fixture
def window(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    return window


def described(probe, window, **traits):
    widget = probe.Described("shown text", window)
    for key, value in traits.items():
        setattr(widget, key, value)
    return widget


def test_traits_replace_what_they_name_and_qt_answers_the_rest(probe, window):
    first, second = QLabel("first", window), QLabel("second", window)
    widget = described(probe, window, role_name="Graphic", said={"name": "a portrait"}, picked=True,
                       listed=[second, first])
    face = interface(widget)
    assert type(face).__name__ == "AccessibleWidget"
    assert face.role() == QAccessible.Role.Graphic
    assert face.text(NAME) == "a portrait"
    assert face.text(DESCRIPTION) == ""  # the traits give none: Qt's, from the (empty) tooltip
    assert face.state().selected and face.state().focusable
    assert [face.child(i).text(NAME) for i in range(face.childCount())] == ["second", "first"]
    assert face.indexOfChild(interface(first)) == 1
    assert face.indexOfChild(interface(widget)) == -1
    assert face.child(2) is None and face.child(-1) is None


def test_a_name_or_description_the_program_sets_wins(probe, window):
    widget = described(probe, window, role_name="Graphic", said={"name": "traits", "description": "traits too"})
    face = interface(widget)
    widget.setAccessibleName("mine")
    widget.setAccessibleDescription("my words")
    assert (face.text(NAME), face.text(DESCRIPTION)) == ("mine", "my words")
    widget.setAccessibleName("")
    assert face.text(NAME) == "traits"


def test_nothing_is_made_while_no_one_listens(probe, window):
    widget = described(probe, window, role_name="Graphic")
    QAccessible.setActive(False)
    face = interface(widget)
    assert type(face).__name__ != "AccessibleWidget" and face.role() == QAccessible.Role.Button


def test_a_role_of_none_leaves_the_widget_to_qt(probe, window):
    widget = described(probe, window, role_name=None)
    face = interface(widget)
    assert type(face).__name__ != "AccessibleWidget"
    assert face.role() == QAccessible.Role.Button and "Press" in actions(face)


def test_press_clicks_an_enabled_widget_only(probe, window, qtbot):
    widget = described(probe, window, role_name="Button")
    face = interface(widget)
    assert actions(face)[0] == face.pressAction()
    with qtbot.waitSignal(widget.clicked, timeout=1000):
        face.actionInterface().doAction(face.pressAction())
    widget.setEnabled(False)
    assert face.pressAction() not in actions(face)
    with qtbot.assertNotEmitted(widget.clicked):
        face.actionInterface().doAction(face.pressAction())


def test_traits_given_to_one_widget_serve_that_widget_alone(probe, window):
    one, other = probe.Plain("one", window), probe.Plain("other", window)
    probe.describe(one)
    one.role_name = "Separator"
    assert interface(one).role() == QAccessible.Role.Separator
    assert interface(other).role() == QAccessible.Role.Button


def test_a_failing_trait_is_reported_and_qt_answers(probe, window, qtbot):
    widget = described(probe, window, role_name="Graphic", said={"name": "fine"})
    face = interface(widget)
    widget.fails = True
    with qtbot.capture_exceptions() as caught:
        assert face.role() == QAccessible.Role.Graphic  # as made: Qt's QAccessibleWidget keeps the role it was given
        assert face.text(NAME) == ""
        assert face.childCount() == 0
    assert [str(error) for _, error, _ in caught] == ["trait failed"] * 3


def test_the_interface_neither_outlives_its_widget_nor_keeps_it_alive(probe, qtbot):
    """Qt deletes the interface with the widget, and the interface holds the widget only weakly."""
    widget = probe.Described("alone")
    widget.role_name = "Graphic"
    face = interface(widget)
    alive = weakref.ref(widget)
    del widget
    gc.collect()
    assert alive() is None
    assert not shiboken6.isValid(face)

    parent = QWidget()
    child = probe.Described("child", parent)
    child.role_name = "Graphic"
    face = interface(child)
    parent.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    assert not shiboken6.isValid(face)


def test_many_rounds_leave_only_empty_husks(probe):
    """PySide keeps every interface a Python factory returned until the application quits (its factory
    glue lists them and never lets go): what stays once Qt deleted one is an invalid wrapper that holds
    neither its widget nor anything the widget held."""
    payloads, faces = [], []
    for _ in range(40):
        parent = QWidget()
        for _ in range(5):
            widget = probe.Described("x", parent)
            widget.role_name = "Graphic"
            widget.payload = Payload()
            payloads.append(weakref.ref(widget.payload))
            faces.append(interface(widget))
        parent.deleteLater()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    del widget, parent
    gc.collect()
    assert not any(ref() for ref in payloads)
    assert not any(shiboken6.isValid(face) for face in faces)


class Payload:
    pass


@pytest.mark.parametrize("active", [False, True])
def test_change_events_reach_qt_while_assistive_technology_listens(probe, window, active):
    widget = described(probe, window, role_name="Graphic", picked=True)
    QAccessible.setActive(active)
    try:
        probe.tell_changed(widget, "NameChanged")
        probe.tell_changed(widget, "DescriptionChanged")
        probe.tell_state_changed(widget, "selected")
        if active:
            with pytest.raises(AttributeError):
                probe.tell_changed(widget, "NoSuchEvent")
    finally:
        QAccessible.setActive(False)


def test_traits_given_after_qt_made_its_interface_replace_it(probe, window):
    """While assistive technology listens, Qt may make a widget's interface while it is still being built."""
    widget = probe.Plain("early", window)
    assert type(interface(widget)).__name__ != "AccessibleWidget"
    widget.role_name = "Separator"
    probe.describe(widget)
    face = interface(widget)
    assert type(face).__name__ == "AccessibleWidget" and face.role() == QAccessible.Role.Separator


def test_an_interface_qt_made_while_no_one_listened_gives_way_once_someone_does(probe, window, qtbot):
    """Qt 6.8 makes a widget's interface as soon as it says anything; the bus often starts listening later."""
    widget = described(probe, window, role_name="Graphic")
    QAccessible.setActive(False)
    assert type(interface(widget)).__name__ != "AccessibleWidget"  # Qt's own, made while no one listened
    QAccessible.setActive(True)
    interface(probe.Plain("asked first", window))  # the first question once someone listens
    qtbot.waitUntil(lambda: type(interface(widget)).__name__ == "AccessibleWidget", timeout=1000)
    assert interface(widget).role() == QAccessible.Role.Graphic


def test_a_widget_gone_meanwhile_is_passed_over(probe, qtbot):
    """Noted while no one listened, deleted before anyone did, its wrapper still held."""
    QAccessible.setActive(False)
    held = probe.Described("gone")
    held.role_name = "Graphic"
    interface(held)
    shiboken6.delete(held)
    QAccessible.setActive(True)
    window = QWidget()
    qtbot.addWidget(window)
    with qtbot.capture_exceptions() as caught:
        interface(probe.Plain("asked first", window))
        qtbot.wait(20)
    assert caught == []
