"""A destroyed field runs nothing afterwards."""
import gc

import pytest
import shiboken6
from qtpy.QtCore import QCoreApplication, QEvent

from velkin.material.form_provider import FormProvider
from velkin.material.styles import useTheme

from hook_form_fields import FIELD_CLASSES


@pytest.mark.parametrize("cls", FIELD_CLASSES, ids=lambda c: c.__name__)
def test_nothing_runs_after_a_field_is_destroyed(cls, qapp, monkeypatch):
    import importlib

    module = importlib.import_module(cls.__module__)
    form = FormProvider()
    field = cls("f")
    form.register(field)
    asked = []
    real = module.useTheme
    monkeypatch.setattr(module, "useTheme", lambda: asked.append(1) or real())
    field.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.DeferredDelete)
    assert not shiboken6.isValid(field)
    del field
    gc.collect()
    form.set_error("f", ["after"])
    useTheme().set_mode("dark")
    QCoreApplication.processEvents()
    assert asked == []
