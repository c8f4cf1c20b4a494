"""Reading a chip back in tests."""
from qtpy.QtCore import QCoreApplication, QEvent


def row(widget):
    layout = widget.layout()
    return [layout.itemAt(i).widget() for i in range(layout.count())]


def discard(widget):
    """Deletes `widget` now, so that no chip of one test restyles on a later test's theme change."""
    widget.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
