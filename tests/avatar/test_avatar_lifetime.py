"""A destroyed avatar: no restyle or retranslation of it runs afterwards, and nothing of it stays connected."""
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent
from qtpy.QtWidgets import QWidget

from velkin.i18n import i18n
from velkin.material.avatar import Avatar
from velkin.material.styles import useTheme


def connections():
    # Widgets of earlier tests whose deletion is still pending let go of their connections first.
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
    return useTheme().signal.receivers("2changed()"), i18n.receivers("2langChanged()")


def test_theme_and_language_reach_no_destroyed_avatar(qtbot):
    # A handler run on a deleted avatar would raise, and pytest-qt fails the test on it.
    Avatar(text="first")  # the avatars follow the theme through one connection, made with the first
    before = connections()
    dying = Avatar(text="a", onClick=lambda *a: None)
    assert connections() == (before[0], before[1] + 1)
    dying.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
    assert not shiboken6.isValid(dying)
    assert connections() == before
    useTheme().toggle_mode()
    i18n.set_language("fr")


def test_avatars_deleted_with_their_parent_let_go_too(qtbot):
    before = connections()
    parent = QWidget()
    avatars = [Avatar(text="a", parent=parent) for _ in range(3)]
    shiboken6.delete(parent)
    assert not any(shiboken6.isValid(a) for a in avatars)
    assert connections() == before
    useTheme().toggle_mode()
    i18n.set_language("vi")
