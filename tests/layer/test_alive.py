"""Telling a Qt wrapper whose C++ object is gone from a live one."""
import shiboken6
from qtpy.QtWidgets import QWidget


def test_deleted_by_its_parent_or_explicitly(probe, qapp):
    parent = QWidget()
    child, other = QWidget(parent), QWidget()
    assert probe.is_alive(child) and probe.is_alive(other)
    shiboken6.delete(parent)
    shiboken6.delete(other)
    assert not probe.is_alive(child) and not probe.is_alive(other)


def test_plain_objects_count_as_alive(probe):
    assert probe.is_alive(3) and probe.is_alive(None) and probe.is_alive(object())

