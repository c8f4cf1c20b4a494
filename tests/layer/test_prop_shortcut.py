"""A constructor's setters, run by the table without the calls in between, do what the setters do when called."""
import re

import pytest

from velkin.hooks import State


def no_args():
    pass


def two_args(a, b):
    pass


class Whole(int):
    pass


class Text(str):
    pass


class PassesForWhole:
    """Not an int, but isinstance says it is one, through __class__."""

    @property
    def __class__(self):
        return int

    def __gt__(self, other):
        return True


VALUES = [
    {"mode": "b"}, {"mode": "c"}, {"mode": 3}, {"mode": State("zz")},
    {"amount": 5}, {"amount": -1}, {"amount": "x"}, {"amount": True},
    {"amount": Whole(4)}, {"amount": Whole(-4)}, {"amount": PassesForWhole()}, {"mode": Text("b")}, {"mode": Text("z")},
    {"callback": print}, {"callback": 5}, {"callback": None},
    {"handler": two_args}, {"handler": no_args}, {"handler": State(no_args)},
]


def case_id(props):
    # No addresses: every pytest process must name the cases alike.
    return re.sub(r" at 0x[0-9a-f]+|\(0x[0-9a-f]+\)", "", repr(props))[:40]


@pytest.mark.parametrize("props", VALUES, ids=case_id)
def test_construction_keeps_and_refuses_what_the_setters_called_one_by_one_do(probe, qapp, props):
    class CalledOneByOne(probe.Checked):
        # Setters of its own, so construction calls each one.
        def _set_mode(self, value):
            probe.Checked._set_mode(self, value)

        def _set_amount(self, value):
            probe.Checked._set_amount(self, value)

        def _set_callback(self, value):
            probe.Checked._set_callback(self, value)

        def _set_handler(self, value):
            probe.Checked._set_handler(self, value)

    def kept(cls):
        try:
            made = cls(**props)
        except Exception as e:  # noqa: BLE001 - the refusal itself is compared
            return type(e), str(e)
        return [getattr(made, "_" + name) for name in ("mode", "amount", "callback", "handler")]

    assert kept(probe.Checked) == kept(CalledOneByOne)


def test_a_setter_put_in_place_by_a_subclass_or_the_instance_is_the_one_called(probe, qapp):
    seen = []

    class Sub(probe.Checked):
        def _set_amount(self, value):
            seen.append(value)
            probe.Checked._set_amount(self, value)

    Sub(amount=7)
    assert seen == [7]

    class ByInstance(probe.Checked):
        def __init__(self, **props):
            self._set_mode = lambda value: seen.append(("instance", value))
            super().__init__(**props)

    made = ByInstance(mode="b")
    assert seen[-1] == ("instance", "b") and "_mode" not in made.__dict__
