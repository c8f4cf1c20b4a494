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


@pytest.fixture(autouse=True)
def file_dialog(monkeypatch):
    """Stands in for Qt's file dialogs, so no test ever waits on one: each question is recorded as
    (title, filter, several files?) in `asked`, and answered with the next list of paths in `answers`
    (none chosen when there is none left)."""
    from qtpy.QtWidgets import QFileDialog

    class Dialog:
        asked = []
        answers = []

        @classmethod
        def answer(cls, title, name_filter, several):
            cls.asked.append((title, name_filter, several))
            return list(cls.answers.pop(0)) if cls.answers else []

    Dialog.asked, Dialog.answers = [], []

    def one(parent=None, caption="", folder="", name_filter="", *args, **kwargs):
        paths = Dialog.answer(caption, name_filter, False)
        return (paths[0] if paths else "", "")

    def several(parent=None, caption="", folder="", name_filter="", *args, **kwargs):
        return (Dialog.answer(caption, name_filter, True), "")

    monkeypatch.setattr(QFileDialog, "getOpenFileName", staticmethod(one))
    monkeypatch.setattr(QFileDialog, "getOpenFileNames", staticmethod(several))
    return Dialog
