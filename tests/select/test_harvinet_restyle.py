"""The restyle one event-loop turn after a theme change, and its cancellation."""
import asyncio
import gc
import weakref

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication
from qtpy.QtWidgets import QWidget

from velkin.material.select.harvinet import Harvinet
from velkin.material.styles import useTheme


@pytest.fixture
def restyles(monkeypatch):
    """Names of the inputs whose _set_stylesheet ran, in order."""
    calls = []
    real = Harvinet._set_stylesheet

    def recording(self, *args):
        calls.append(self.objectName())
        return real(self, *args)

    monkeypatch.setattr(Harvinet, "_set_stylesheet", recording)
    return calls


@pytest.fixture
def shown(make_input):
    def make(**options):
        w = make_input(**options)
        w.show()
        return w

    return make


@pytest.fixture
def doomed(qapp):
    """A shown input that the test destroys itself."""
    w = Harvinet()
    w.show()
    return w


def test_restyle_comes_one_turn_after_the_change(shown, settle, restyles):
    w = shown()
    light = w.styleSheet()
    restyles.clear()
    useTheme().set_mode("dark")
    assert restyles == [] and w.styleSheet() == light
    QCoreApplication.processEvents()  # the timer fires and starts the task
    assert restyles == [] and isinstance(w._setupStyleSheet, asyncio.Task)
    settle()
    assert restyles == [w.objectName()] and w.styleSheet() != light
    assert w._setupStyleSheet.done()


def test_lazy_set_stylesheet_is_a_coroutine(shown, settle, restyles):
    w = shown()
    restyles.clear()
    coro = w._lazy_set_stylesheet()
    assert asyncio.iscoroutine(coro)
    assert asyncio.get_event_loop().run_until_complete(coro) is None
    assert restyles == [w.objectName()]


def test_each_change_gets_its_own_timer_and_task(shown, settle, restyles, monkeypatch):
    w = shown()
    tasks = []
    real = Harvinet._scheduleSetStyleSheet

    def schedule(self):
        real(self)
        tasks.append(self._setupStyleSheet)

    monkeypatch.setattr(Harvinet, "_scheduleSetStyleSheet", schedule)
    restyles.clear()
    useTheme().set_mode("dark")
    useTheme().set_mode("light")
    settle()
    assert restyles == [w.objectName()] * 2
    assert len(tasks) == 2 and w._setupStyleSheet is tasks[1]
    assert not tasks[0].cancelled()


def test_hidden_input_restyles_when_next_shown(make_input, settle, restyles):
    w = make_input()
    never_shown = make_input()
    light, untouched = w.styleSheet(), never_shown.styleSheet()
    restyles.clear()
    useTheme().set_mode("dark")
    settle()
    assert restyles == [] and w.styleSheet() == light and not hasattr(w, "_setupStyleSheet")
    w.show()
    assert restyles == []
    settle()
    assert restyles == [w.objectName()] and w.styleSheet() != light
    w.hide()
    w.show()
    settle()
    assert restyles == [w.objectName()]  # stale only once
    assert never_shown.styleSheet() == untouched


def test_input_inside_a_hidden_parent(qtbot, settle, restyles):
    parent = QWidget()
    qtbot.addWidget(parent)
    w = Harvinet(parent)
    restyles.clear()
    useTheme().set_mode("dark")
    settle()
    assert restyles == []
    parent.show()
    settle()
    assert restyles == [w.objectName()]


def test_destroyed_between_timer_and_task_cancels_the_task(doomed, settle, restyles):
    w = doomed
    restyles.clear()
    useTheme().set_mode("dark")
    w._scheduleSetStyleSheet()  # what the pending timer does when it fires
    task = w._setupStyleSheet
    shiboken6.delete(w)
    settle()
    assert task.cancelled() and restyles == []


def test_destroyed_before_the_timer_fires(doomed, settle, restyles):
    w = doomed
    restyles.clear()
    useTheme().set_mode("dark")
    shiboken6.delete(w)
    settle()
    assert restyles == [] and not hasattr(w, "_setupStyleSheet")


def test_displaced_task_never_touches_a_destroyed_input(doomed, settle, restyles):
    w = doomed
    restyles.clear()
    w._scheduleSetStyleSheet()
    displaced = w._setupStyleSheet
    w._scheduleSetStyleSheet()
    latest = w._setupStyleSheet
    shiboken6.delete(w)
    settle()
    assert restyles == []
    assert latest.cancelled() and not displaced.cancelled() and displaced.exception() is None


def test_input_dropped_by_python_while_its_task_is_pending(make_input, qapp, settle, restyles):
    w = Harvinet()
    w.show()
    restyles.clear()
    useTheme().set_mode("dark")
    QCoreApplication.processEvents()
    task = w._setupStyleSheet
    del w
    gc.collect()
    settle()
    assert task.done() and (task.cancelled() or task.exception() is None)
    assert restyles == []


def test_destroyed_input_is_never_reached_by_the_theme(qtbot, settle, monkeypatch):
    calls = []
    monkeypatch.setattr(Harvinet, "_onThemeChanged", lambda self: calls.append(self.objectName()))
    parent = QWidget()
    w = Harvinet(parent)
    shiboken6.delete(parent)
    useTheme().set_mode("dark")
    settle()
    assert calls == []


def test_on_destroy_without_a_task_does_nothing(make_input, monkeypatch):
    w = make_input()
    w._onDestroy()
    w._onDestroy(object())
    w._setupStyleSheet = None
    w._onDestroy()


def test_on_destroy_cancels_only_a_pending_task(make_input):
    class FakeTask:
        def __init__(self, done):
            self._done, self.cancelled = done, False

        def done(self):
            return self._done

        def cancel(self):
            self.cancelled = True

    w = make_input()
    for done in (True, False):
        w._setupStyleSheet = task = FakeTask(done)
        w._onDestroy()
        assert task.cancelled is (not done)


def test_failed_deferred_restyle_keeps_the_old_sheet(shown, settle):
    state = {"fail": False}

    def sx():
        if state["fail"]:
            raise RuntimeError("sx failed")
        return ""

    w = shown(sx=sx)
    light = w.styleSheet()
    state["fail"] = True
    useTheme().set_mode("dark")
    settle()
    assert isinstance(w._setupStyleSheet.exception(), RuntimeError)
    assert w.styleSheet() == light
    state["fail"] = False
    useTheme().set_mode("light")
    settle()
    assert w._setupStyleSheet.exception() is None


def test_timer_is_zero_delay_and_holds_the_input_weakly(qapp, monkeypatch):
    from velkin.material.select import harvinet

    w = Harvinet()
    w.show()
    calls, scheduled = [], []

    class FakeTimer:
        @staticmethod
        def singleShot(*args):
            calls.append(args)

    monkeypatch.setattr(harvinet, "QTimer", FakeTimer)
    monkeypatch.setattr(Harvinet, "_scheduleSetStyleSheet", lambda self: scheduled.append(self))
    useTheme().set_mode("dark")
    # Tied to no object: the binding keeps for ever a callable whose object Qt deletes before the timer fires.
    [(delay, callback)] = calls
    assert delay == 0
    callback()
    assert scheduled == [w]
    scheduled.clear()
    ref = weakref.ref(w)
    del w
    gc.collect()
    assert ref() is None
    callback()  # the input has gone: nothing is scheduled
    assert scheduled == []


def test_no_theme_connection_outlives_an_input(qapp, settle):
    from qtpy.QtCore import SIGNAL, QEvent

    def flush():
        gc.collect()
        settle()
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)

    flush()  # inputs of earlier tests still waiting to be deleted
    signal = useTheme().signal
    before = signal.receivers(SIGNAL("changed()"))
    parent = QWidget()
    inputs = [Harvinet(), Harvinet(parent), Harvinet()]
    assert signal.receivers(SIGNAL("changed()")) == before + 3
    shiboken6.delete(parent)
    inputs[2].deleteLater()
    del inputs
    flush()
    assert signal.receivers(SIGNAL("changed()")) == before


def test_without_a_host_loop_the_input_says_so_once_and_keeps_its_style(shown, restyles, no_host_loop, capsys,
                                                                       recwarn):
    w = shown()
    styled = w.styleSheet()
    restyles.clear()
    for mode in ("dark", "light", "dark"):
        useTheme().set_mode(mode)
        QCoreApplication.processEvents()
    assert capsys.readouterr().out == ("Harvinet: the theme change is not shown without an asyncio event loop run by "
                                       "Qt; call velkin.host_loop.install(app) once the QApplication exists\n")
    assert restyles == [] and w.styleSheet() == styled and not hasattr(w, "_setupStyleSheet")
    assert not [w for w in recwarn if issubclass(w.category, DeprecationWarning)]
