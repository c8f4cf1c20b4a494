"""Module globals looked up by a name that is already a Python string."""
import pytest
from qtpy.QtWidgets import QWidget


def test_module_global_by_python_name(probe, monkeypatch):
    assert probe.module_global("QWidget") is QWidget
    monkeypatch.setattr(probe, "QWidget", int)
    assert probe.module_global("QWidget") is int  # read at the time of the call
    with pytest.raises(NameError, match="name 'Nope' is not defined"):
        probe.module_global("Nope")
