"""Telling whether a widget holds another one, at any depth."""
from qtpy.QtWidgets import QDialog, QWidget


def test_parents_at_any_depth_across_windows(probe, qapp):
    top = QWidget()
    dialog = QDialog(top)  # a window of its own, still in top's tree
    inner = QWidget(dialog)
    leaf = QWidget(inner)
    for ancestor in (inner, dialog, top):
        assert probe.is_ancestor(ancestor, leaf)
    assert not probe.is_ancestor(leaf, leaf)
    assert not probe.is_ancestor(leaf, top)
    assert not probe.is_ancestor(QWidget(), leaf)
    assert not probe.is_ancestor(top, QWidget())


import faulthandler  # noqa: E402
import gc  # noqa: E402
import os  # noqa: E402
import subprocess  # noqa: E402
import sys  # noqa: E402

import pytest  # noqa: E402
import shiboken6  # noqa: E402
from qtpy.QtCore import QEvent  # noqa: E402


def test_a_widget_that_holds_the_destination_is_refused(probe, qapp):
    top = QWidget()
    mid = QWidget(top)
    for holder in (top, mid):
        with pytest.raises(ValueError, match="^children must not include a widget that holds the probe$"):
            probe.refuse_holder(holder, mid)
    probe.refuse_holder(QWidget(), mid)
    probe.refuse_holder(QWidget(mid), mid)
    probe.refuse_holder("not a widget", mid)


def test_refused_or_failed_adoption_leaves_the_caller_s_widgets_alive_and_unparented(probe, qapp):
    a, b = QWidget(), QWidget()
    owner = QWidget()
    with pytest.raises(ValueError, match="a later step failed"):
        probe.adopt(owner, [a, b], False)
    del owner
    gc.collect()
    assert all(shiboken6.isValid(w) and w.parentWidget() is None for w in (a, b))

    holder = QWidget()
    owner = QWidget(holder)
    with pytest.raises(ValueError, match="holds the probe"):
        probe.adopt(owner, [a, holder], True)
    assert a.parentWidget() is None and owner.parentWidget() is holder

    probe.adopt(owner, [a, b], True)
    assert a.parentWidget() is owner and b.parentWidget() is owner


def test_only_widgets_pass_as_entries(probe, qapp):
    probe.require_widget(QWidget())
    for entry, shown in [(None, "<class 'NoneType'>"), (5, "<class 'int'>")]:
        with pytest.raises(TypeError, match=f"^Each element in children must be a QWidget, but got {shown}$"):
            probe.require_widget(entry)


def test_a_failed_construction_leaves_its_parent(probe, qapp):
    class Overriding(probe.HalfBuilt):
        """Its own parent and setParent are caller code, which a half-built widget must not run."""

        def parent(self):
            raise AssertionError("the constructor ran the widget's own parent")

        def setParent(self, *args):
            raise AssertionError("the constructor ran the widget's own setParent")

    parent = QWidget()
    for cls in (probe.HalfBuilt, Overriding):
        with pytest.raises(ValueError, match="a later step failed"):
            cls(parent)
        assert parent.children() == []
    with pytest.raises(ValueError, match="a later step failed"):
        probe.HalfBuilt()  # no parent: nothing to leave
    with pytest.raises(TypeError):
        probe.HalfBuilt(5)  # fails before the Qt object exists
    assert probe.HalfBuilt(parent, fail=False).parentWidget() is parent


# The half-built widget holds a caller's widget that holds its parent: had it stayed in that parent, the
# three would form a cycle through Qt parent links, which the collector of some binding releases frees by
# deleting the parent twice. Run apart, so that a crash fails this test alone.
CYCLE = """
import gc, sys
sys.path.insert(0, sys.argv[1])
from qtpy.QtWidgets import QApplication, QToolButton, QWidget
app = QApplication([])
import layer_probe

def fail():
    parent, holder = QWidget(), QToolButton()
    parent.setParent(holder)
    try:
        layer_probe.HalfBuilt(parent, holder)
    except ValueError:
        pass

fail()
gc.collect()
print("collected")
"""


def test_a_failed_construction_leaves_no_cycle_through_the_caller_s_widgets(probe):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([sys.executable, "-c", CYCLE, os.path.dirname(probe.__file__)], env=env,
                         capture_output=True, text=True, timeout=60)
    assert (run.returncode, run.stdout) == (0, "collected\n"), run.stderr


class Mover(QWidget):
    """Once placed, puts the widget it was placed in under `target`: caller code that runs between the check of a
    list of widgets and the placing of the later ones."""

    target = None

    def event(self, event):
        if event.type() == QEvent.Type.ParentChange and self.parentWidget() is not None and self.target is not None:
            self.window().setParent(self.target)
        return super().event(event)


@pytest.fixture
def watchdog():
    faulthandler.dump_traceback_later(60, exit=True, file=sys.__stderr__)  # a hang ends the run rather than stalling it
    yield
    faulthandler.cancel_dump_traceback_later()


def test_a_widget_made_a_holder_after_the_check_is_refused_as_it_is_placed(probe, qapp, watchdog):
    owner, first, last = QWidget(), Mover(), QWidget()
    first.target = last
    with pytest.raises(ValueError, match="^children must not include a widget that holds the probe$"):
        probe.place_in_turn(owner, [first, last])
    assert owner.parentWidget() is last
    assert first.parentWidget() is None and last.parentWidget() is None


class Hiding(QWidget):
    """A widget whose own parentWidget the check must not ask: it is caller code."""

    def parentWidget(self):
        raise AssertionError("the check runs the widget's own parentWidget")


def test_the_check_reads_qt_s_own_tree(probe, qapp):
    holder = QWidget()
    destination = Hiding(QWidget(holder))
    with pytest.raises(ValueError, match="holds the probe"):
        probe.refuse_holder(holder, destination)
    assert probe.is_ancestor(holder, destination)
