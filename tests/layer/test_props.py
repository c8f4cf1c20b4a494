"""The prop table and its helpers: followed States let go exactly, current values, lists, exact builtin types."""

import pytest

from velkin.hooks import State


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


def test_lists_and_current_values(probe, qapp):
    assert probe.texts_list() == ["small", "medium"] and probe.texts_list() is not probe.texts_list()
    assert probe.mixed_list() == ["auto", True]
    state, plain = State([1]), object()
    assert probe.current(state) == [1] and probe.current(plain) is plain


def test_exact_builtin_type_by_name(probe):
    probe.check_builtin("x", "str")
    probe.check_builtin(None, "list")
    with pytest.raises(TypeError) as info:
        probe.check_builtin(True, "int")
    assert str(info.value) == "Argument 'value' has incorrect type (expected int, got bool)"
