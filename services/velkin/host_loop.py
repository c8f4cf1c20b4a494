"""The application's coroutine event loop, run inside the Qt event loop.

Widgets defer work by one event-loop turn: a zero-delay timer whose handler
schedules an asyncio task. That needs an asyncio loop driven by Qt on the GUI
thread; qasync provides it. ``install()`` sets one up for the running
``QApplication``; ``settle()`` runs Qt events and loop tasks until nothing is
pending (for screenshots, tests and benchmarks).
"""

import asyncio

import qasync
from qtpy.QtCore import QCoreApplication
from qtpy.QtWidgets import QApplication

__all__ = ["install", "settle"]


def install(app: QCoreApplication | None = None) -> asyncio.AbstractEventLoop:
    """Make a qasync loop for ``app`` the current asyncio loop (once) and return it."""
    app = app or QApplication.instance()
    loop = getattr(app, "_velkin_loop", None)
    if loop is None:
        loop = qasync.QEventLoop(app)
        app._velkin_loop = loop
    asyncio.set_event_loop(loop)
    return loop


def settle(quiet_turns: int = 3, limit: int = 2000) -> None:
    """Run Qt events and asyncio tasks until ``quiet_turns`` turns in a row find no task pending."""
    loop = install()
    app = QApplication.instance()
    # A window closed during the run must not quit the application under it.
    quits = app.quitOnLastWindowClosed()
    app.setQuitOnLastWindowClosed(False)

    async def idle() -> None:
        me = asyncio.current_task()
        quiet = turns = 0
        while quiet < quiet_turns and turns < limit:
            # Each turn hands control back to Qt, which delivers events and timers.
            await asyncio.sleep(0)
            turns += 1
            busy = any(t is not me and not t.done() for t in asyncio.all_tasks())
            quiet = 0 if busy else quiet + 1

    try:
        loop.run_until_complete(idle())
    finally:
        app.setQuitOnLastWindowClosed(quits)
