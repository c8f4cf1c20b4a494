"""The prop table: setter bodies inside the validation, followed States undone exactly."""
import pytest

from velkin.hooks import State


def test_setter_body_runs_inside_the_validation(probe, qapp):
    holder = probe.Follower(amount=3)
    assert holder._amount == 6
    with pytest.raises(TypeError, match="invalid type for 'amount'"):
        holder._set_amount("x")
    with pytest.raises(ValueError, match="amount is required"):
        holder._set_amount(None)
    assert holder._amount == 6


def test_connected_states_are_undone_exactly(probe, qapp):
    amount = State(2)
    holder = probe.Follower(amount=amount)
    assert holder.connected == [(amount, "_on_amount_changed")]
    amount.set_value(5)
    assert holder.refreshes == [5]
    holder._amount = State(9)  # the member moves on; the connection made is still the one undone
    holder.let_go()
    amount.set_value(7)
    assert holder.refreshes == [5]
