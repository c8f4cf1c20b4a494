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
