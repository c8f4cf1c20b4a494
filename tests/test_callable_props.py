"""Every prop a widget calls refuses, by name, a callable it could never tell from none or never bind: one whose
truth value raises, and one whose signature's `bind` fails with something other than a TypeError. The
refusal is the widget's TypeError or ValueError naming its package and the prop, caused by the callable's own
error; a plain value or a `State` holding it is refused alike."""
import inspect

import pytest
from qtpy.QtWidgets import QWidget

from velkin.hooks import State
from velkin.material import (Avatar, Belmast, Breadcrumbs, CalvetAvatar, ChartPolarArea, Chip, Dovrin, Fenlow,
                             Harvinet, IconButton, Pagination, RHFMultiCheckbox, Sorvik, Tabs)

ALL = "truth bind State-truth State-bind"
# (class, required arguments, a prop it calls, how it may be given a callable it cannot use: "truth" for one whose
# truth value raises, "bind" for one whose signature cannot bind, each plain or held by a State)
CALLED = [
    (Avatar, {}, "onClick", "truth State-truth"), (Avatar, {}, "sx", ALL), (Breadcrumbs, {}, "sx", ALL),
    # a State's title is shown as text, never called
    (Fenlow, {}, "title", "truth bind State-truth"), (ChartPolarArea, {}, "title", "truth bind State-truth"),
    (Chip, {"label": "x"}, "onDelete", ALL), (Chip, {"label": "x"}, "sx", ALL), (Chip, {}, "label", ALL),
    (Belmast, {}, "title", ALL), (Dovrin, {}, "sx", ALL),
    (Pagination, {}, "onChange", ALL), (Pagination, {}, "renderItem", ALL), (Pagination, {}, "getItemAriaLabel", ALL),
    (Pagination, {}, "sx", ALL), (Harvinet, {}, "onChange", "truth bind"), (Harvinet, {}, "sx", "truth bind"),
    (Tabs, {}, "onChange", ALL), (Tabs, {}, "sx", ALL), (RHFMultiCheckbox, {"name": "f"}, "label", ALL),
    (Sorvik, {"name": "f"}, "label", ALL), (CalvetAvatar, {"name": "f"}, "onChange", "truth bind"),
    # the button tells its callback given by `is not None`, so only the signature can stop a callable there
    (IconButton, {}, "onClick", "bind"),
]


class Broken(Exception):
    pass


class NoTruth:
    def __call__(self, *args):
        return None

    def __bool__(self):
        raise Broken("no truth value")


class NoLength:
    def __call__(self, *args):
        return None

    def __len__(self):
        raise Broken("no length")


class UnboundSignature(inspect.Signature):
    def bind(self, *args, **kwargs):
        raise Broken("cannot bind")


def unbindable(*args):
    return None


unbindable.__signature__ = UnboundSignature([])

HOSTILE = {"truth": [NoTruth(), NoLength()], "bind": [unbindable]}
CASES = [(cls, required, prop, value, way.startswith("State-"))
         for cls, required, prop, ways in CALLED for way in ways.split()
         for value in HOSTILE[way.removeprefix("State-")]]


@pytest.mark.parametrize("cls, required, prop, hostile, in_state", CASES,
                         ids=[f"{c.__name__}.{p}-{type(h).__name__}{'-State' * s}" for c, _, p, h, s in CASES])
def test_a_callable_that_cannot_be_tested_or_bound_is_refused_by_name(qapp, cls, required, prop, hostile, in_state):
    with pytest.raises((TypeError, ValueError)) as refused:
        widget = cls(**required, **{prop: State(hostile) if in_state else hostile})
        if isinstance(widget, QWidget):
            widget.deleteLater()
    message = str(refused.value)
    assert message.startswith("velkin.material.") and f"'{prop}'" in message
    # the callable's own error is kept, except where a State's value is refused for its type
    cause = refused.value.__cause__
    assert isinstance(cause, Broken) or in_state and cause is None and "invalid type" in message
