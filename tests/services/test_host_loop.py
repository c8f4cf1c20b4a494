"""The qasync loop runs tasks that a zero-delay timer schedules."""
import asyncio

from qtpy.QtCore import QTimer


def test_settle_runs_timer_scheduled_tasks(settle):
    done = []

    async def work(i):
        await asyncio.sleep(0)
        done.append(i)

    for i in range(3):
        QTimer.singleShot(0, lambda i=i: asyncio.ensure_future(work(i)))
    settle()
    assert done == [0, 1, 2]


def test_settle_survives_the_last_window_closing(settle, qapp):
    from qtpy.QtWidgets import QWidget

    window = QWidget()
    window.show()
    QTimer.singleShot(0, window.close)
    done = []

    async def later():
        await asyncio.sleep(0)
        done.append(True)

    QTimer.singleShot(0, lambda: asyncio.ensure_future(later()))
    settle()
    assert done == [True] and qapp.quitOnLastWindowClosed()
