"""Classes built from C++ work with PySide6 as Python classes do."""
import asyncio
import gc
import weakref

import pytest
from qtpy.QtCore import QObject


def slots_of(obj):
    mo = obj.metaObject()
    return [bytes(mo.method(i).methodSignature()).decode() for i in range(mo.methodOffset(), mo.methodCount())]


def test_class_is_made_by_the_qt_metaclass(probe, qapp):
    assert issubclass(probe.Probe, QObject)
    assert type(probe.Probe) is type(QObject)
    assert probe.Probe.__qualname__ == "Probe" and probe.Probe.__module__ == "layer_probe"
    assert probe.Probe.VALID_THINGS == ["a", "b"]
    assert {"changed(PyObject)", "counted(int)", "slot_no_args()", "slot_object(PyObject)"} <= set(
        slots_of(probe.Probe())
    )


def test_slot_without_parameters_drops_the_signal_value(probe, qapp):
    p = probe.Probe()
    p.changed.connect(p.no_args)
    p.changed.connect(p.one_arg)
    p.changed.emit(42)
    assert p.calls == ["no_args", 42]


def test_disconnect_finds_the_connection(probe, qapp):
    p = probe.Probe()
    p.changed.connect(p.no_args)
    p.changed.disconnect(p.no_args)
    p.changed.emit(1)
    assert p.calls == []


def test_declared_slot_registers_no_dynamic_slot(probe, qapp, capfd):
    p = probe.Probe()
    before = slots_of(p)
    p.changed.connect(p.slot_no_args)
    p.changed.emit(1)
    assert p.calls == ["slot_no_args"]
    assert slots_of(p) == before
    assert "dynamic slot" not in capfd.readouterr().err.lower()


def test_property_with_cpp_accessors(probe, qapp):
    c = probe.Counter()
    c.value = 5
    assert c.value == 5 and c.property("value") == 5
    c.setProperty("value", 7)
    assert c.value == 7


def test_qt_virtuals_written_in_cpp_are_called(probe, qtbot):
    w = probe.Painter()
    qtbot.addWidget(w)
    w.resize(30, 40)
    w.show()
    qtbot.waitUntil(lambda: (30, 40) in probe.Painter.sizes)


def test_weak_slot_keeps_nothing_alive(probe, qapp):
    p = probe.Probe()
    p.changed.connect(p.watch_later())  # the connection alone keeps the slot
    p.changed.emit(1)
    slot = p.watch_later()
    assert p.calls == ["weak"]
    ref = weakref.ref(p)
    del p
    gc.collect()
    assert ref() is None
    slot()  # the target is gone: nothing happens


@pytest.mark.parametrize("end", ["kept", "deleted by Qt", "freed"])
def test_deferred_work_runs_one_turn_later_and_only_for_a_target_still_there(probe, qapp, end):
    import shiboken6
    from qtpy.QtCore import QCoreApplication

    function_type = type(probe.Probe().watch_later())

    def functions():
        gc.collect()
        return sum(type(o) is function_type for o in gc.get_objects())

    before = functions()
    parent = QObject()
    p = probe.Probe(None if end == "freed" else parent)
    calls, ref = p.calls, weakref.ref(p)
    p.note_later()
    assert calls == []
    if end == "deleted by Qt":
        shiboken6.delete(parent)  # the wrapper is still held here
    elif end == "freed":
        del p
        assert ref() is None  # the pending work does not hold it
    QCoreApplication.processEvents()
    assert calls == (["later"] if end == "kept" else [])
    assert functions() == before  # and the timer let go of what it called


def test_coroutine_objects_run_under_asyncio(probe, qapp):
    p = probe.Probe()
    coro = p.later(5)
    assert asyncio.iscoroutine(coro)
    assert asyncio.run(coro) == 10

    async def awaiting():
        return await p.later(4)

    assert asyncio.run(awaiting()) == 8

    async def cancelled():
        task = asyncio.ensure_future(p.later(1))
        task.cancel()
        try:
            await task
        except asyncio.CancelledError:
            return "cancelled"

    assert asyncio.run(cancelled()) == "cancelled"


def test_a_task_needs_a_current_loop_and_says_so_once_per_owner(probe, qapp, no_host_loop, capsys, recwarn):
    import warnings

    filters = list(warnings.filters)
    owner, other = probe.Probe(), probe.Probe()
    unrun = [probe.hold(1) for _ in range(3)]
    assert probe.start_task(owner, unrun[0]) is None
    assert probe.start_task(owner, unrun[1]) is None
    assert probe.start_task(other, unrun[2]) is None
    line = ("Probe: probe work is not done without an asyncio event loop run by Qt; "
            "call velkin.host_loop.install(app) once the QApplication exists\n")
    assert capsys.readouterr().out == line * 2
    for coro in unrun:  # closed, never run
        with pytest.raises(RuntimeError, match="cannot reuse"):
            coro.send(None)
    # asyncio was not asked to make a loop of its own, which is what warns
    assert not [w for w in recwarn if issubclass(w.category, DeprecationWarning)]
    assert warnings.filters == filters

    asyncio.set_event_loop(None)  # no loop, said outright
    assert probe.start_task(probe.Probe(), probe.hold(1)) is None and capsys.readouterr().out == line

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    task = probe.start_task(owner, probe.hold(1))
    assert isinstance(task, asyncio.Task) and task.get_loop() is loop
    loop.run_until_complete(task)
    loop.close()
    assert probe.start_task(probe.Probe(), probe.hold(1)) is None and capsys.readouterr().out == line


def test_resume_steps_any_coroutine_as_await_does(probe):
    def generator():
        got = yield "first"
        got = yield got
        return got * 2

    async def failing():
        raise ValueError("inside")

    assert probe.drive(probe.Probe().later(5), None) == ([None], 10)
    assert probe.drive(generator(), 7) == (["first", 7], 14)
    with pytest.raises(ValueError, match="inside"):
        probe.drive(failing(), None)
