"""Fixtures shared by the service tests."""

import pytest


@pytest.fixture
def make(qtbot):
    """Builds a widget from a class and keyword arguments, closed with the test."""
    def make(cls, **kwargs):
        widget = cls(**kwargs)
        qtbot.addWidget(widget)
        return widget
    return make
