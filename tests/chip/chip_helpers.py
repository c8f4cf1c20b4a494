"""Reading a chip back in tests."""
from qtpy.QtCore import QCoreApplication, QEvent


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def run_isolated(script, *args):
    """Runs `script` in a fresh offscreen process, so that a crash fails the test instead of ending the run;
    returns what it printed, split into words."""
    import os
    import subprocess
    import sys

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([sys.executable, "-c", script, *args], env=env, capture_output=True, text=True,
                          timeout=120)
    assert done.returncode == 0, done.stderr[-3000:]
    return done.stdout.split()


def discard(widget):
    """Deletes `widget` now, so that no chip of one test restyles on a later test's theme change."""
    widget.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
