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
