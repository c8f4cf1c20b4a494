"""help() and inspect.signature describe every public class as it is called."""
import importlib
import inspect
import pydoc
import re

import pytest
from qtpy.QtCore import Qt
from qtpy.QtWidgets import QWidget

from velkin.material.widgets.slider import Slider

MODULES = ["pagination.ostrikel", "avatar.avatar", "tostrel.tostrel", "tabs.tabs", "chip.chip",
           "breadcrumbs.breadcrumbs", "dialog.dovrin", "dialog.belmast", "hook_form.sorvik", "hook_form.pemrick",
           "hook_form.calvet", "widgets.slider", "grid.marquen", "stacked.stacked", "chart.fenlow", "chart.quandel",
           "select.harvinet"]


def public_classes():
    found = []
    for short in MODULES:
        module = importlib.import_module(f"velkin.material.{short}")
        found += [pytest.param(c, id=c.__name__) for c in vars(module).values()
                  if isinstance(c, type) and c.__module__ == module.__name__ and not c.__name__.startswith("_")]
    return found


@pytest.mark.parametrize("cls", public_classes())
def test_signature_and_docs(cls):
    try:
        signature = inspect.signature(cls)
    except ValueError:
        # Only a class that keeps its Qt base's constructors, whose signature PySide does not give either.
        assert "__init__" not in vars(cls)
        with pytest.raises(ValueError):
            inspect.signature(cls.__mro__[1])
    else:
        assert "self" not in signature.parameters
    assert cls.__dict__.get("__doc__", "").strip(), "no class doc"
    # pydoc shows the comment above a member's source when the member has no doc.
    for name in ["__init__", *vars(cls)]:
        doc = pydoc.getdoc(getattr(cls, name, None))
        assert not doc.lstrip().startswith("#"), (name, doc)


@pytest.mark.parametrize("short", ["hook_form.sorvik", "hook_form.pemrick", "hook_form.calvet"])
def test_a_form_fields_doc_names_each_of_its_options(short):
    module = importlib.import_module(f"velkin.material.{short}")
    for cls in [c for c in vars(module).values() if isinstance(c, type) and c.__module__ == module.__name__]:
        named = [p.name for p in inspect.signature(cls).parameters.values() if p.kind is not p.VAR_KEYWORD
                 and p.kind is not p.VAR_POSITIONAL]
        summary, _, options = cls.__doc__.partition("\nArgs:\n")
        assert summary and [n for n in named if not re.search(rf"^ +(\w+, )*{n}\b", options, re.M)] == [], cls
        assert "default" in options and "stateSignal" in options


def test_slider_signature_and_help_cover_both_constructors(qtbot):
    signature = inspect.signature(Slider)
    assert "Qt.Orientation" in str(signature) and "self" not in signature.parameters
    parent = QWidget()
    qtbot.addWidget(parent)
    for args, kwargs in [((), {}), ((parent,), {}), ((), {"parent": parent}), ((Qt.Orientation.Horizontal,), {}),
                         ((Qt.Orientation.Horizontal, parent), {}), ((Qt.Orientation.Horizontal,), {"parent": parent})]:
        signature.bind(*args, **kwargs)
        Slider(*args, **kwargs)
    text = pydoc.render_doc(Slider, renderer=pydoc.plaintext)
    assert "Slider(parent: 'QWidget' = None)" in text
    assert "Slider(orientation: 'Qt.Orientation', parent: 'QWidget' = None)" in text
    assert "Called through the class" not in text
