"""A destroyed chip runs nothing more."""
import gc
import weakref

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QFrame, QPushButton, QVBoxLayout

from velkin.material.chip import Chip
from velkin.material.styles import useTheme


class Counting(Chip):
    runs = 0

    def _set_stylesheet(self, component_styled=None):
        type(self).runs += 1
        super()._set_stylesheet(component_styled)


def destroy(widget):
    widget.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)


def test_theme_changes_skip_a_destroyed_chip(qapp):
    w = Counting("a", onDelete=print)
    runs = Counting.runs
    useTheme().set_mode("dark")
    assert Counting.runs == runs + 1
    destroy(w)
    assert not shiboken6.isValid(w)
    useTheme().set_mode("light")
    assert Counting.runs == runs + 1


def test_chip_destroyed_with_its_parent(qapp):
    parent = QFrame()
    QVBoxLayout(parent)
    got = []
    w = Counting("a", key=1, onDelete=got.append, parent=parent)
    button = w._btn_delete_icon
    runs = Counting.runs
    destroy(parent)
    assert not shiboken6.isValid(button)
    useTheme().toggle_mode()
    assert Counting.runs == runs and got == []


@pytest.mark.parametrize("control", ["built", "callers"])
def test_a_dropped_chip_is_freed(qapp, control):
    # Neither the delete action, the handlers given to a caller's control nor
    # the theme connection may keep the chip alive.
    extra = {"onDelete": print} if control == "built" else {"deleteIcon": QPushButton("x")}
    w = Chip("a", key=1, **extra)
    del extra
    ref = weakref.ref(w)
    del w
    gc.collect()
    assert ref() is None


def test_errors_in_slots_are_python_errors(qtbot):
    from velkin.hooks import State

    color = State("primary")
    w = Chip("a", color=color, onDelete=lambda key: 1 / 0)
    qtbot.addWidget(w)
    color.value = "nope"  # no colour set of that name: the next restyle fails
    with qtbot.captureExceptions() as caught:
        w._btn_delete_icon.click()
        useTheme().set_mode("dark")
    assert [type(e[1]) for e in caught] == [ZeroDivisionError, KeyError]
    color.value = "primary"  # so the theme reset after the test restyles cleanly
