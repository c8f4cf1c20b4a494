"""The prop table: wrapped and unwrapped setters, setter bodies, followed States."""
import pytest

from velkin.hooks import State


def test_setter_body_runs_inside_the_validation(probe, qapp):
    holder = probe.Holder(amount=3, anything=object())
    assert holder._amount == 6
    with pytest.raises(TypeError, match="invalid type for 'amount'"):
        holder._set_amount("x")
    with pytest.raises(ValueError, match="amount is required"):
        holder._set_amount(None)
    assert holder._amount == 6


def test_a_prop_without_accepted_types_is_not_wrapped(probe, qapp):
    setter = probe.Holder.__dict__["_set_anything"]
    assert not hasattr(setter, "__wrapped__")
    assert hasattr(probe.Holder.__dict__["_set_amount"], "__wrapped__")
    holder = probe.Holder()
    for value in ("text", 1.5, None, [1]):
        holder._set_anything(value)
        assert holder._get_anything() is value


def test_connected_states_are_undone_exactly(probe, qapp):
    amount = State(2)
    holder = probe.Holder(amount=amount)
    assert holder.connected == [(amount, "_on_amount_changed")]
    amount.set_value(5)
    assert holder.refreshes == [5]
    holder._amount = State(9)  # the member moves on; the connection made is still the one undone
    holder.let_go()
    amount.set_value(7)
    assert holder.refreshes == [5]
