"""Qt objects that a process-wide service keeps for longer than one application.

When an application's ``QApplication`` is deleted, PySide deletes with it
every Qt object that Python owns and that has no parent: the objects behind
the theme's ``signal`` and the translator's ``langChanged`` among them. Test
suites, notebooks and applications that restart their interface then make a
second ``QApplication``. A service keeps its Qt object in a ``Lasting``,
which makes a new one the first time it is asked for after the old one was
deleted, so the service works in the next application as in the first.
Connections made to the old object went with it, as did the widgets that
made them.

Such an object lives on the application's thread, whoever asks for it first.
Qt calls a slot that is a plain callable in the thread of the object that
sends the signal, so an object left on a worker thread that has ended would
never call the application's slots again. A change made on another thread
reaches the application's thread through ``on_app_thread``, queued as Qt
queues a signal, so widgets are only ever touched there.
"""

import threading
from collections.abc import Callable
from typing import Any, ClassVar, Generic, TypeVar

from qtpy.QtCore import QCoreApplication, QObject, QThread, Signal, Slot
from shiboken6 import getCppPointer, isValid, wrapInstance

__all__ = ["Lasting", "is_alive", "app_thread", "is_app_thread", "on_app_thread"]

T = TypeVar("T", bound=QObject)


def is_alive(obj: object) -> bool:
    """True while the Qt object behind ``obj`` exists."""
    return bool(isValid(obj))


# Qt's main thread, for the time between two applications; the interpreter's
# main thread is the one that imports the package. Its address is kept too:
# some bindings drop the thread's wrapper with the application, while the
# thread itself lasts as long as the process.
_main_thread: QThread | None = None
_main_thread_address = 0


def _remember_main_thread() -> None:
    global _main_thread, _main_thread_address
    if threading.current_thread() is threading.main_thread():
        _main_thread = QThread.currentThread()
        _main_thread_address = getCppPointer(_main_thread)[0]


_remember_main_thread()


def _main_qthread() -> QThread | None:
    global _main_thread
    if _main_thread is None or not isValid(_main_thread):
        if threading.current_thread() is threading.main_thread():
            _remember_main_thread()
        elif _main_thread_address:
            _main_thread = wrapInstance(_main_thread_address, QThread)
    return _main_thread if _main_thread is not None and isValid(_main_thread) else None


def app_thread() -> QThread | None:
    """The thread the application's widgets live on: the ``QCoreApplication``'s, or with none the main thread."""
    app = QCoreApplication.instance()
    if app is not None:
        return app.thread()
    return _main_qthread()


def is_app_thread() -> bool:
    """True on the application's thread, and anywhere while no application exists (no widget does either)."""
    app = QCoreApplication.instance()
    return app is None or QThread.currentThread() is app.thread()


class _Courier(QObject):
    """Runs, on its own thread, the callables sent to it from other threads."""

    carry: ClassVar[Signal] = Signal(object)

    def __init__(self) -> None:
        super().__init__()
        self.carry.connect(self._run)

    @Slot(object)
    def _run(self, work: Callable[[], Any]) -> None:
        work()


def on_app_thread(work: Callable[[], Any]) -> None:
    """Calls ``work()`` on the application's thread.

    Called there (or while no application exists) it runs at once and its
    error propagates; called on another thread it is queued behind what that
    thread already has waiting, and an error is reported as an error in a
    slot is.
    """
    if is_app_thread():
        work()
    else:
        _courier.get().carry.emit(work)


class Lasting(Generic[T]):
    """Holds the Qt object ``make()`` returns, and makes a new one when Qt has deleted it."""

    def __init__(self, make: Callable[[], T]) -> None:
        self._make = make
        self._held: T | None = None
        self._making = threading.Lock()

    def get(self) -> T:
        held = self._held
        if held is not None and isValid(held):
            return held
        with self._making:
            held = self._held
            if held is None or not isValid(held):
                held = self._make()
                home = app_thread()
                if home is not None:
                    held.moveToThread(home)
                self._held = held
        return held


_courier: Lasting[_Courier] = Lasting(_Courier)
