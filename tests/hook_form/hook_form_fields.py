"""The six field classes, each with what it needs to be built, and the ways a caller takes a widget out of one."""
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.material.hook_form.calvet import Calvet, CalvetAvatar, CalvetBox
from velkin.material.hook_form.pemrick import Pemrick, RHFMultiCheckbox
from velkin.material.hook_form.sorvik import Sorvik

FIELD_CLASSES = [Sorvik, Pemrick, RHFMultiCheckbox, CalvetAvatar, CalvetBox, Calvet]


def delete_later(widget):
    widget.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)


REMOVALS = {"deleteLater": delete_later, "delete": shiboken6.delete, "setParent": lambda w: w.setParent(None)}
