import pytest
from qtpy.QtCore import QObject, Signal


class Form(QObject):
    """A form provider's state signal, emitted by hand."""

    stateSignal = Signal(object)


@pytest.fixture
def form(qapp):
    return Form()


@pytest.fixture
def make(qtbot):
    """Builds a field owned by the test: make(Class, *args, **props)."""

    def build(cls, *args, **props):
        widget = cls(*args, **props)
        qtbot.addWidget(widget)
        return widget

    return build


@pytest.fixture
def calls():
    """A list plus recorders that append (tag, args) to it."""

    class Calls(list):
        def recorder(self, tag, result=None):
            def record(*args, **kwargs):
                self.append((tag, args, kwargs) if kwargs else (tag, args))
                return result

            return record

    return Calls()


@pytest.fixture
def spy(monkeypatch):
    """spy(module, "Name") wraps an outside widget class and records how it was built."""

    def install(module, name):
        real = getattr(module, name)
        built = []

        def factory(*args, **kwargs):
            widget = real(*args, **kwargs)
            built.append((args, kwargs, widget))
            return widget

        monkeypatch.setattr(module, name, factory)
        return built

    return install
